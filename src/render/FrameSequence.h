// The frames of a sequence render: the first, and then one step on each time for as long as the end is not passed.
#pragma once

struct FrameSequence {
    /// In Maya's UI time unit.
    double first = 0;
    double end = 0;
    double step = 1;

    /// Each frame is reckoned from the first, so that no rounding error adds up from step to step. A frame within a
    /// rounding error of the end, on either side, is the end frame, lest it be named as another frame than the end.
    double frame(double index) const;
    double after(double frame) const { return this->frame(indexOf(frame) + 1); }
    bool isLast(double frame) const { return indexOf(frame) + 1 >= count(); }
    /// A frame that passes the end by a rounding error still counts.
    double count() const;

    /// Why the frames can't be stepped through, or null when they can: the step never gets on, or it gives frames
    /// whose names are the same.
    const char* flaw() const;

private:
    double indexOf(double frame) const;
};
