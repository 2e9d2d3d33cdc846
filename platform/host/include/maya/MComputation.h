// The progress bar of a long computation, and the user's way to interrupt it.
#pragma once

class MString;

class MComputation {
public:
    MComputation() = default;
    MComputation(const MComputation&) = delete;
    MComputation& operator=(const MComputation&) = delete;
    ~MComputation();

    /// Computations may nest. Each must be ended before it is destroyed.
    void beginComputation(bool showProgressBar = false, bool isInterruptable = true, bool useWaitCursor = true);
    void endComputation();
    /// Once true, it stays so until the outermost computation ends.
    bool isInterruptRequested();

    void setProgressRange(int minimum, int maximum);
    int progressMin() const { return m_minimum; }
    int progressMax() const { return m_maximum; }
    /// The amount is kept within the range.
    void setProgress(int amount);
    int progress() const { return m_progress; }
    void setProgressStatus(const MString& text);

private:
    bool m_running = false;
    bool m_interruptable = false;
    int m_minimum = 0, m_maximum = 100, m_progress = 0;
};
