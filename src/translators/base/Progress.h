// Maya's progress bar for one pass of a scene load. In batch mode there is none, and nothing interrupts.
#pragma once

#include "translators/base/TranslatorBase.h"

#include <maya/MComputation.h>

#include <optional>

class Progress {
public:
    explicit Progress(const char* typeName) : m_Status(MString("Translating ") + typeName + " objects")
    {
        if (!TranslatorBase::m_bMayaBatchMode)
            m_Computation.emplace().beginComputation(true, true, true);
    }

    ~Progress()
    {
        if (m_Computation)
            m_Computation->endComputation();
    }

    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    /// `ending` completes the text "Translating mesh objects".
    void beginStage(const char* ending, std::size_t steps)
    {
        m_iDone = 0;
        if (!m_Computation)
            return;
        m_Computation->setProgressRange(0, static_cast<int>(steps));
        m_Computation->setProgressStatus(m_Status + ending);
        m_Computation->setProgress(0);
    }

    void advance()
    {
        if (m_Computation)
            m_Computation->setProgress(++m_iDone);
    }

    bool isInterrupted() { return m_Computation && m_Computation->isInterruptRequested(); }

private:
    std::optional<MComputation> m_Computation;
    MString m_Status;
    int m_iDone = 0;
};
