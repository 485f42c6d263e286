/*
 * Walks every node of the home screen and checks that the key of each translated label exists in
 * the localization table.
 */
#include "engine/scene/world.h"
#include "frame/localization/custom_localization.h"
#include "frame/localization/localize.h"
#include "home/home_test.h"

namespace ember {
namespace {

using HomeTexts = HomeTest;

TEST_F(HomeTexts, EveryLabelThatTheScreenTranslatesHasItsText) {
    Visit("Home");
    int labels = 0;
    for (const Ref<Node>& root : World::Roots()) {
        for (const Ref<UICustomLocalize>& label : root->GetAllBelow<UICustomLocalize>()) {
            ++labels;
            EXPECT_TRUE(CustomLocalization::Exists(label->key)) << label->node->name << ": " << label->key;
        }
    }
    // Without this, a screen on which no such label was found would pass.
    EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace ember
