// The tables of translator kinds and of the passes that make up a scene load.
#pragma once

#include <maya/MFn.h>

#include <memory>
#include <span>

class TranslatorBase;

enum class TranslationPassMode {
    PerObject,          ///< one object after the other, with Maya's time left alone
    MovingTime,         ///< all objects together, while Maya's time moves from sample to sample
    Both,               ///< MovingTime for the objects that need it, then PerObject unless the whole kind does
    MovingTimeIfWarped, ///< MovingTime once m_bTimeWarpEnabled is set, and PerObject before
};

/// One walk over the scene's objects of one type.
struct TranslationPass {
    const char* typeName;
    MFn::Type type;
    TranslationPassMode mode = TranslationPassMode::PerObject;
    /// Unless it is 0, objects of another type id are passed over.
    unsigned typeId = 0;
    /// Makes an unbound translator. Null for the plug-in's own locators, which build their engine nodes themselves.
    std::unique_ptr<TranslatorBase> (*createPrototype)() = nullptr;
};

struct TranslatorKind {
    bool (*init)();
    void (*uninit)();
    TranslationPass pass;
};

/// In the order in which they start and stop. A load takes them in the same order, but the cameras first.
std::span<const TranslatorKind> translatorKinds();

/// The passes that follow those of the kinds.
std::span<const TranslationPass> locatorPasses();
