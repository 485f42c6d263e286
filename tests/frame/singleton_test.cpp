/*
 * Checks how the three singleton bases find, make, keep and replace their one instance. Small
 * types defined here stand for the managers, built from text or made on first request, and the
 * captured log shows what happened in between.
 */
#include "frame/singleton.h"

#include "support/frame_test.h"

namespace ember {
namespace {

namespace Town {
struct Mayor : SceneSingleton<Mayor> {};
}  // namespace Town

// Asks for the other manager both when disabled and when destroyed, so one scene change logs two
// lines.
struct Clerk : SceneSingleton<Clerk> {
    void OnDisable() override { Log::Info("{}", Town::Mayor::Instance()->node->name); }
    void OnDestroy() override { OnDisable(); }
};

struct Notice : SingletonResource<Notice> {};
struct Courier : FrameworkSingleton<Courier> {};

struct SingletonTest : FrameTest {
    SingletonTest() { Registry::Get().Add<Town::Mayor, Clerk, Notice>(); }
};

TEST_F(SingletonTest, AMissingManagerIsMadeBare) {
    EXPECT_FALSE(Town::Mayor::Existing());
    EXPECT_EQ(Town::Mayor::Instance()->node->name, "Town.Mayor");
    EXPECT_EQ(Town::Mayor::Instance(), Town::Mayor::Existing());
    EXPECT_FALSE(Courier::IsInstanceValid());
    EXPECT_EQ(Courier::I()->node->name, "[@Courier]");
    EXPECT_TRUE(Courier::IsInstanceValid());
    // One line in all: later calls find the Mayor already made, and making the Courier logs
    // nothing.
    EXPECT_THAT(log.lines, testing::ElementsAre("Town.Mayoris nothing"));
}

TEST_F(SingletonTest, ASecondCopyRemovesItselfUnlessTheFirstIsLeaving) {
    Build("{first: {Mayor: {}}, second: {Mayor: {}}}");
    EXPECT_EQ(Town::Mayor::Instance()->node->name, "first");
    EXPECT_FALSE(Named<Town::Mayor>("second"));
    // The first is on its way out, so the third must take its place instead of removing itself.
    Named("first")->Destroy();
    Build("third: {Mayor: {}}");
    EXPECT_EQ(Town::Mayor::Instance()->node->name, "third");
}

TEST_F(SingletonTest, ManagersFindEachOtherWhileTheirSceneIsTakenDown) {
    // The hall stands before the desk, so the Clerk may ask for a Mayor whose own taking down has
    // begun. It must get that one, and no new Mayor may be made and left behind.
    Build("{hall: {Mayor: {}}, desk: {Clerk: {}}}");
    ChangeScene();
    EXPECT_THAT(log.lines, testing::ElementsAre("hall", "hall"));
    EXPECT_FALSE(Town::Mayor::Existing());
}

TEST_F(SingletonTest, AResourceIsKeptAcrossScenesAndReplacedOnceDoomed) {
    const Ref<Notice> first = Notice::Instance();
    ChangeScene();
    EXPECT_EQ(Notice::Instance(), first);
    // A doomed resource must not be handed out again, so the next request has to yield another.
    first->node->Destroy();
    EXPECT_FALSE(Notice::Instance()->IsDoomed());
}

}  // namespace
}  // namespace ember
