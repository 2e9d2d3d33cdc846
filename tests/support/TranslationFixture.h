// For unit tests of translators. They work as they do in a render, live updates included, but no image is computed.
#pragma once

#include "settings/NodeVantorSettings.h"
#include "support/LinkedPluginFixture.h"
#include "translators/base/TranslatorBase.h"

#include <maya/MAnimControl.h>
#include <maya/MFnRenderLayer.h>
#include <vantor/ApiNode.h>

class TranslationFixture : public LinkedPluginFixture {
protected:
    void SetUp() override
    {
        LinkedPluginFixture::SetUp();
        NodeVantorSettings::m_Settings.exportActive = true;
    }

    /// Runs the script and loads the whole scene afresh. What is animated is sampled from the current frame on.
    static void load(const std::string& script = "", int frames = 1)
    {
        SettingsValues& settings = NodeVantorSettings::m_Settings;
        settings.exportActive = false;
        edit(script);
        settings.exportActive = true;
        const double first = MAnimControl::currentTime().value(), last = first + frames - 1;
        settings.loadedFrame = first;
        if (settings.spanStartFrame != first || settings.spanEndFrame != last) {
            // As the settings node replaces a span: the time sampling goes with it, and the nodes sampled over the
            // former one are sampled again.
            settings.spanStartFrame = first;
            settings.spanEndFrame = last;
            NodeVantorSettings::fillSettingsSampling();
            NodeVantorSettings::refreshVantorNodes();
        }
        TranslatorBase::m_bSceneIsDirty = true;
        EXPECT_TRUE(TranslatorBase::loadScene(MFnRenderLayer::currentLayer(), nodeNamed("perspShape"), false));
        host::control::pumpIdle();
    }

    /// The engine node that stands for a Maya object, inside its wrapper if it has one.
    static Vantor::ApiNode* translated(const std::string& name)
    {
        Vantor::ApiNode* wrapper = nullptr;
        return TranslatorBase::getVntNode(nodeNamed(name), &wrapper);
    }

    /// Attribute ids are given as raw numbers, which also holds the engine's names for them to the test.
    template <class T>
    static std::vector<T> elements(const Vantor::ApiNode* node, unsigned attribute)
    {
        return node->getElements<T>(static_cast<Vantor::AttributeId>(attribute));
    }

    static Vantor::ApiNode* input(const Vantor::ApiNode* node, unsigned pin)
    {
        return node->inputNode(static_cast<Vantor::PinId>(pin));
    }
};
