// The viewport's shaders. Nothing runs them: they know which parameters they declare, and keep what those are set to.
#pragma once

#include <maya/MString.h>

#include <map>
#include <string>
#include <vector>

namespace MHWRender {

class MDrawContext;
class MTexture;
struct MShaderCompileMacro;

struct MTextureAssignment {
    MTexture* texture = nullptr;
};

class MShaderInstance {
public:
    // Each fails unless the shader declares a parameter of that name and type.
    MStatus setParameter(const MString& name, float value);
    MStatus setParameter(const MString& name, const float* values);
    /// The shader keeps the texture alive.
    MStatus setParameter(const MString& name, MTextureAssignment& assignment);

    MStatus bind(const MDrawContext& context);
    unsigned getPassCount(const MDrawContext&, MStatus* status = nullptr);
    MStatus activatePass(const MDrawContext& context, unsigned pass);
    MStatus unbind(const MDrawContext& context);

    // For the host.
    struct Declarations {
        std::string source; // the name of a stock shader, or the text of an effect
        std::map<std::string, std::vector<float>> numbers;
        std::map<std::string, MTexture*> textures;
        unsigned passes = 1;
    };
    explicit MShaderInstance(Declarations declared) : m_declared(std::move(declared)) {}
    const Declarations& declared() const { return m_declared; }

private:
    Declarations m_declared;
};

/// Each shader must be released once. One that is left when the host stops is a fault.
class MShaderManager {
public:
    enum MStockShader { k3dSolidShader = 0, k3dBlinnShader = 1, k3dSolidTextureShader = 3 };

    MShaderInstance* getStockShader(MStockShader shader) const;
    /// Null if the brackets of the text don't match, or it lacks the technique in the language of the draw API.
    MShaderInstance* getEffectsBufferShader(const void* buffer, unsigned size, const MString& technique,
                                            const MShaderCompileMacro* macros = nullptr, unsigned macroCount = 0,
                                            bool useEffectCache = true) const;
    void releaseShader(MShaderInstance* shader) const;
};

} // namespace MHWRender
