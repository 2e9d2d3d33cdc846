// The 19 pin-data types, one for each kind of engine pin. They differ only in their `kind`.
#pragma once

#include "core/DataVantor.h"

#include <maya/MTypeId.h>

#include <span>

/// Derives the statics and overrides that Maya expects of a data type from `Data::kind`.
template <class Data>
struct PinData : DataVantor {
    static inline const MTypeId id{Data::kind.id};
    static constexpr const char* m_szTypeName = Data::kind.typeName;

    static void* creator() { return new Data; }
    static Data* createNew(MDataHandle& handle) { return static_cast<Data*>(Data::kind.createNew(handle)); }
    static bool setPlugDefaultValue(const MObject& node, const MObject& attribute)
    {
        return Data::kind.setPlugDefaultValue(node, attribute);
    }

    MTypeId typeId() const override { return id; }
    MString name() const override { return m_szTypeName; }
};

/// The only type whose constant means something: an unconnected texture input holds a float or a colour.
struct DataTexture : PinData<DataTexture> {
    static constexpr PinDataKind kind{0x11A201, "vantorTextureData", creator, "texture", "vantorTexture"};

    /// With a `source` node, the constant of its same attribute is taken in place of the default, if it has one.
    using PinData::setPlugDefaultValue;
    static bool setPlugDefaultValue(const MObject& node, const MObject& attribute, const MObject* source);
    static bool setPlugDefaultValue(const MObject& node, const MObject& attribute, float value, const MObject* source);
    static bool setPlugDefaultValue(const MObject& node, const MObject& attribute, float red, float green, float blue,
                                    const MObject* source);
    static bool setPlugDefaultValue(const MObject& node, const MObject& attribute, const VantorValue& value,
                                    const MObject* source);

    /// Copies the constant that `source` holds, or that of the constant engine texture it refers to.
    static bool copyInternalValueFromPlug(const MPlug& source, MPlug& destination);

    static DataTexture* createNewFloat(MDataHandle& handle, float value);
    static DataTexture* createNewRGB(MDataHandle& handle, float red, float green, float blue);
};

struct DataTransform : PinData<DataTransform> {
    static constexpr PinDataKind kind{0x11A200, "vantorTransformData", creator, "transform", "vantorTransform"};
};

struct DataEnvironment : PinData<DataEnvironment> {
    static constexpr PinDataKind kind{0x11A202, "vantorEnvironmentData", creator, "environment"};
};

struct DataEmission : PinData<DataEmission> {
    static constexpr PinDataKind kind{0x11A203, "vantorEmissionData", creator, "emission", "vantorEmission"};
};

struct DataMedium : PinData<DataMedium> {
    static constexpr PinDataKind kind{0x11A204, "vantorMediumData", creator, "medium", "vantorMedium"};
};

struct DataMaterial : PinData<DataMaterial> {
    static constexpr PinDataKind kind{0x11A205, "vantorMaterialData", creator, "material", "vantorMaterial"};
};

struct DataProjection : PinData<DataProjection> {
    static constexpr PinDataKind kind{0x11A206, "vantorProjectionData", creator, "projection", "vantorProjection"};
};

struct DataDisplacement : PinData<DataDisplacement> {
    static constexpr PinDataKind kind{0x11A207, "vantorDisplacementData", creator, "displacement",
                                      "vantorDisplacement"};
};

struct DataGeo : PinData<DataGeo> {
    static constexpr PinDataKind kind{0x11A208, "vantorGeoData", creator, "geo", nullptr, "geo-data"};
};

struct DataKernel : PinData<DataKernel> {
    static constexpr PinDataKind kind{0x11A209, "vantorKernelData", creator, "kernel"};
};

struct DataPasses : PinData<DataPasses> {
    static constexpr PinDataKind kind{0x11A20A, "vantorPassesData", creator, "passes"};
};

struct DataTarget : PinData<DataTarget> {
    static constexpr PinDataKind kind{0x11A20B, "vantorTargetData", creator, "target"};
};

struct DataImager : PinData<DataImager> {
    static constexpr PinDataKind kind{0x11A20C, "vantorImagerData", creator, "imager"};
};

struct DataPostProcessor : PinData<DataPostProcessor> {
    static constexpr PinDataKind kind{0x11A20D, "vantorPostProcessorData", creator, "post-processor"};
};

struct DataToonTexture : PinData<DataToonTexture> {
    static constexpr PinDataKind kind{0x11A20E, "vantorToonTextureData", creator, "toon texture"};
};

struct DataLut : PinData<DataLut> {
    static constexpr PinDataKind kind{0x11A20F, "vantorLutData", creator, "LUT"};
};

struct DataLayer : PinData<DataLayer> {
    static constexpr PinDataKind kind{0x11A210, "vantorRenderLayerData", creator, "render layer"};
};

struct DataRoundEdges : PinData<DataRoundEdges> {
    static constexpr PinDataKind kind{0x11A211, "vantorRoundEdgesData", creator, "round-edges", "vantorRoundEdges"};
};

struct DataMaterialLayer : PinData<DataMaterialLayer> {
    static constexpr PinDataKind kind{0x11A212, "vantorMaterialLayerData", creator, "mat. layer",
                                      "vantorMaterialLayer"};
};

/// All kinds, in the order in which they are registered.
std::span<const PinDataKind* const> pinDataKinds();

/// Null for an id that is not pin data.
const PinDataKind* findPinDataKind(const MTypeId& id);
