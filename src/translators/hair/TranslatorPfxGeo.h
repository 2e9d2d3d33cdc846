// Turns the main lines of Paint Effects strokes and hair into strands.
//
// A strand's UV is either that of a mesh at its root, or points at its own colour in an image that goes to the textures
// linked to the transform. The material, too, is linked to a transform, and not assigned through a shading group.
#pragma once

#include "translators/hair/StrandColors.h"
#include "translators/hair/TranslatorHair.h"
#include "translators/hair/UvSourceMesh.h"

class MRenderLineArray;

class TranslatorPfxGeo : public TranslatorHair<TranslatorPfxGeo> {
public:
    static KindDescription describe();

    explicit TranslatorPfxGeo(const MObject& node) : TranslatorHair(node) {}

    bool setNode(const MObject& node) override;

    static inline MObject m_DisableMayaHairIntegrationAttr, m_MeshAttr;

private:
    void prepareSource() override;
    bool readStrands(double frame, std::size_t index, const WRange& wRange) override;
    bool compileSource() override { return m_Colors.compile(*this, m_TimeSampling); }
    void clearCollectedData() override;

    bool attachUvSourceMesh();
    MObject findMaterial(MObject ancestor);
    void copyLines(const MRenderLineArray& lines, std::size_t index, const StrandSample& sample, const WRange& wRange);

    /// Otherwise the UVs are those of m_UvSource.
    bool m_bNativeColors = true;
    UvSourceMesh m_UvSource;
    StrandColors m_Colors;
};
