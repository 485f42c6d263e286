/*
 * Turns YAML text into `Data` in one pass over the parser's events. Each start event pushes a
 * collection on a stack, each scalar or finished collection is added to the one on top, and each
 * end event pops one and adds it to its parent. The bottom collection stands for the document
 * itself, and its first item is the result.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/data/data.h"

namespace ember {
namespace {

/// Builds `Data` straight from the parser's events, which is much faster than going through its own tree.
class DataBuilder final : public YAML::EventHandler {
public:
    explicit DataBuilder(const std::string& name) : file(std::make_shared<std::string>(name)) {}

    Data Result() const {
        return open.front().items.empty() ? Data(Data::Place{file, 1}) : open.front().items[0];
    }
    // The parser counts lines from 0, people from 1.
    Data::Place PlaceOf(const YAML::Mark& mark) const { return {file, mark.line + 1}; }

private:
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    /// A list or map that has not ended yet; a map's keys and values alternate.
    struct Collection {
        Data::Place place;
        Anchor anchor = YAML::NullAnchor;
        Data::List items;
    };

    void OnDocumentStart(const Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const Mark& mark, Anchor anchor) override { Add(Data(PlaceOf(mark)), anchor); }
    // The copy goes in without an anchor, as the name is registered already.
    void OnAlias(const Mark&, Anchor anchor) override { Add(anchored[anchor], YAML::NullAnchor); }
    void OnScalar(const Mark& mark, const std::string&, Anchor anchor, const std::string& text) override {
        Add(Data(text, PlaceOf(mark)), anchor);
    }
    void OnSequenceStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.push_back({PlaceOf(mark), anchor});
    }
    void OnMapStart(const Mark& mark, const std::string&, Anchor anchor, Style) override {
        open.push_back({PlaceOf(mark), anchor});
    }

    void OnSequenceEnd() override {
        // Closing comes first, because `Add` appends to whatever is on top, which must by then be
        // the parent.
        Collection list = Close();
        Add(Data(std::move(list.items), list.place), list.anchor);
    }

    void OnMapEnd() override {
        const Collection map = Close();
        Data::Map entries;
        // Items `a, 1, b, 2` become the entries `a: 1` and `b: 2`.
        for (size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Data& key = map.items[i];
            if (std::ranges::count(entries, key.Text(), &Data::Entry::Name))
                key.Fail("'{}' is given twice", key.Text());
            entries.push_back({key, map.items[i + 1]});
        }
        Add(Data(std::move(entries), map.place), map.anchor);
    }

    Collection Close() {
        Collection collection = std::move(open.back());
        open.pop_back();
        return collection;
    }

    void Add(Data value, Anchor anchor) {
        // Registered before the move below empties `value`. A collection gets here only when it
        // ends, so its anchor is unknown inside it.
        if (anchor != YAML::NullAnchor) anchored[anchor] = value;
        open.back().items.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file;
    // Holds one collection from the start, which no end event closes, so `open.back()` is valid
    // throughout.
    std::vector<Collection> open{1};
    std::map<Anchor, Data> anchored;
};

}  // namespace

Data Data::Parse(const std::string& yaml, const std::string& file) {
    std::istringstream stream(yaml);
    DataBuilder builder(file);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Data(builder.PlaceOf(error.mark)).Fail("{}", error.msg);
    }
    return builder.Result();
}

}  // namespace ember
