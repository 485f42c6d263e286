#pragma once

#include "support/engine_test.h"

namespace ember {

/// Writes each of its hooks into a diary, as "node.hook", and runs what the test has hung on that entry.
class Probe : public Component {
public:
    static inline ClassWide<std::vector<std::string>> diary;
    static inline ClassWide<std::map<std::string, std::function<void()>>> reactions;

    static void Describe(Schema<Probe>& schema) { schema.Field("steps", &Probe::steps); }

    static void Note(const std::string& entry) {
        diary->push_back(entry);
        if (reactions->contains(entry)) reactions->at(entry)();
    }

private:
    void NoteHook(const char* hook) { Note(node->name + "." + hook); }
    void NoteStep(const char* hook) {
        if (steps) NoteHook(hook);
    }

    void OnCreate() override { NoteHook("create"); }
    void OnEnable() override { NoteHook("enable"); }
    void OnStart() override { NoteHook("start"); }
    void OnPhysicsStep() override { NoteStep("physics"); }
    void OnFrame() override { NoteStep("frame"); }
    void OnLateFrame() override { NoteStep("late"); }
    void OnDisable() override { NoteHook("disable"); }
    void OnDestroy() override { NoteHook("destroy"); }

    bool steps = false;
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() { Registry::Get().Add<Probe>(); }
    ~ProbeTest() override { Probe::reactions->clear(); }

    /// The entries since the last call, joined by blanks.
    static std::string Diary() { return fmt::format("{}", fmt::join(std::exchange(*Probe::diary, {}), " ")); }
    static void On(const std::string& entry, std::function<void()> reaction) {
        (*Probe::reactions)[entry] = std::move(reaction);
    }
};

}  // namespace ember
