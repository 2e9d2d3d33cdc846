// The frames of a sequence render: the first, and then one step on each time for as long as the end is not passed.
#pragma once

#include <maya/MTime.h>

#include <cstdint>

struct FrameSequence {
    /// In `unit`.
    double first = 0;
    double end = 0;
    /// As the user typed it: the shortest decimal that gives the float which Maya keeps the step in.
    double step = 1;
    MTime::Unit unit = MTime::uiUnit();

    /// Frames are reckoned in Maya's ticks, from the first, so that nothing adds up from step to step, and the end is
    /// passed by no rounding error. A decimal of six digits or fewer is the step as typed. One of more may stand for
    /// any step that Maya's float holds alike: where a fraction of a frame far simpler than chance would give lies
    /// among them, a third, a seventh of 1000 frames, the step is that fraction, and a whole frame that the steps land
    /// on is that frame; else it is the decimal. Where the steps land on the end within what the rounding of the first
    /// frame and the end to ticks, and of the step to the float, accounts for, that frame is the end, at the end's own
    /// tick.
    double frame(std::int64_t index) const;
    double after(double frame) const { return this->frame(indexOf(frame) + 1); }
    bool isLast(double frame) const { return indexOf(frame) + 1 >= count(); }
    /// The frames up to the end and none past it.
    std::int64_t count() const;
    /// The place of a frame of the sequence, 0 for the first.
    std::int64_t indexOf(double frame) const;

    /// Why the frames can't be stepped through, or null when they can: the step never gets on, or it gives frames
    /// whose names are the same.
    const char* flaw() const;

private:
    struct Ticks;
    Ticks ticks() const;
};
