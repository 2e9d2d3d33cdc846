// A pass of a scene load for objects that can only be sampled while Maya's current time stands at the sample.
//
// Moving the time evaluates the whole scene, so it is moved once for all objects: the pass first makes every
// translator, then samples them together, and compiles them last. Maya's time is put back before it returns.
#pragma once

#include "translators/base/Progress.h"

#include <map>

class MDagPath;
struct TranslationPass;

class MovingTimePass {
public:
    static bool translateAnimationIdiots(TranslatorBase& prototype, const TranslationPass& pass);

private:
    using Translator = std::unique_ptr<TranslatorBase>;
    using Group = std::vector<Translator>;

    explicit MovingTimePass(const TranslationPass& pass);

    bool createAll(TranslatorBase& prototype, const std::vector<MDagPath>& paths);
    bool start(Translator translator, const MDagPath& path);
    bool isAnimated(const TranslatorBase& translator) const;
    bool sampleAll();
    bool sampleGroup(const Group& group, int samplesPerFrame);
    bool restoreTime() const;
    bool compileAll();

    const TranslationPass& m_Pass;
    const MTime m_EntryTime;
    const double m_dStart, m_dEnd;
    Progress m_Progress;
    /// The animated objects, by their samples per frame.
    std::map<int, Group> m_Groups;
    std::size_t m_uiTranslators = 0;
    std::size_t m_uiSamples = 0;
};
