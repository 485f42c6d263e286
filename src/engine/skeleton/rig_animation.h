#pragma once

#include <map>

#include "engine/data/data.h"
#include "engine/skeleton/key_curve.h"

namespace ember {

class Rig;

/// One animation of a rig: curves for the channels that it moves, and named events.
struct RigAnimation {
    struct Event {
        /// A share of the length.
        float time;
        std::string name;
    };

    static RigAnimation Read(const Rig& rig, const std::string& name, const Data& data);

    /// Takes over the other's curves, stretched to this length.
    void Overlay(const RigAnimation& other);

    /// As written; a variant keeps the name of its original.
    std::string name;
    /// In seconds.
    float length = 1;
    /// The seconds that it takes to blend in.
    float blend = 0.1f;
    bool isCycle = false;
    std::map<size_t, KeyCurve> curves;
    /// In order.
    std::vector<Event> events;
};

}  // namespace ember
