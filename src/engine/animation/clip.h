#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"

namespace ember {

/// Keys and events over time, bound to the node that plays them. docs/engine/animation.md has the format.
class Clip {
public:
    struct Event {
        float time;
        Callback<> call;
    };

    /// Written out in full: the shared clip that `data` names, or `data` laid over the one that it uses.
    static Data Expand(const Data& data);

    /// `otherKeys` are neither settings nor tracks; they are the caller's to read.
    Clip(std::string clipName, const Data& data, Node& root,
         std::initializer_list<std::string_view> otherKeys = {});

    /// See `Property::Settle`.
    void Settle();
    /// Shows the pose at that time, for as long as `isWanted()`: switching a node runs scripts.
    void Sample(float time, const std::function<bool()>& isWanted) const;
    void PutToRest() const;

    std::string name;
    float length = 0;
    float speed = 1;
    bool loops = false;
    /// In the order of time.
    std::vector<Event> events;

private:
    struct Key {
        float time;
        /// Of the way that leads up to it.
        Ease ease;
        Property::Value value;
    };
    struct Track {
        Property property;
        std::vector<Key> keys;

        Property::Value At(float time) const;
    };

    void AddTrack(const Data::Entry& entry, Node& root, Ease usualEase);
    void AddEvents(const Data& data, Node& root);
    /// Reads a time, and makes the clip at least that long.
    float TimeFrom(const Data& data);

    std::vector<Track> tracks;
};

}  // namespace ember
