// Maya's own 2D textures and their placement. A texture's outputs are its value at "uvCoord".

#include "foundation/Project.h"
#include "graph/AttributeBuilder.h"
#include "nodes/BuiltinTypes.h"

#include <maya/MColor.h>
#include <maya/MImage.h>

#include <filesystem>
#include <utility>

namespace host {
namespace {

using namespace attr;

// The children take their names from the stems, as the parent's name may not suit: repeatUV with
// the stems repeat and re gets repeatU (reu) and repeatV (rev), both starting at `initial`.
Builder uvPair(Name name, Name shortName, Name stem, Name shortStem, double initial = 0)
{
    return tuple(name, shortName,
                 {single(stem + "U", shortStem + "u", initial), single(stem + "V", shortStem + "v", initial)});
}

// Long child names come from the parent, short ones from `childStem`: uvFilterSize with fs gets
// uvFilterSizeX (fsx) and uvFilterSizeY (fsy).
Builder floatPair(Name name, Name shortName, Name childStem)
{
    return tuple(name, shortName, {single(name + "X", childStem + "x"), single(name + "Y", childStem + "y")});
}

// Shared by the placement and the textures. MRenderUtil::sampleShadingNetwork finds where to put
// its samples by the name uvCoord and writes children 0 and 1, so the name and the order of U and
// V must stay.
std::vector<AttributePtr> sampleInputs()
{
    return {tuple("uvCoord", "uv", {single("uCoord", "u"), single("vCoord", "v")}),
            floatPair("uvFilterSize", "fs", "fs")};
}

/// What a placement holds and hands on to a file texture.
std::vector<AttributePtr> placementAttributes()
{
    // rotateUV is missing on purpose from this shared list: its short name is r on the placement
    // but ro on the file texture, so each adds its own.
    return {uvPair("coverage", "c", "coverage", "c", 1),
            uvPair("translateFrame", "tf", "translateFrame", "tf"),
            angle("rotateFrame", "rf"),
            boolean("mirrorU", "mu"),
            boolean("mirrorV", "mv"),
            boolean("stagger", "s"),
            boolean("wrapU", "wu", true),
            boolean("wrapV", "wv", true),
            uvPair("repeatUV", "re", "repeat", "re", 1),
            uvPair("offset", "of", "offset", "of"),
            uvPair("noiseUV", "n", "noise", "n"),
            uvPair("vertexUvOne", "vt1", "vertexUvOne", "t1"),
            uvPair("vertexUvTwo", "vt2", "vertexUvTwo", "t2"),
            uvPair("vertexUvThree", "vt3", "vertexUvThree", "t3"),
            tuple("vertexCameraOne", "vc1",
                  {single("vertexCameraOneX", "c1x"), single("vertexCameraOneY", "c1y"),
                   single("vertexCameraOneZ", "c1z")})};
}

/// Moves into the frame, then repeats, offsets and turns about the middle of the texture.
MVector placedUv(const Block& block)
{
    // Turns about (0.5, 0.5), with the angle in radians. A quarter turn takes (1, 0.5) to (0.5,
    // 1).
    const auto turned = [](const MVector& uv, double angle) {
        const double u = uv.x - 0.5, v = uv.y - 0.5;
        return MVector(0.5 + u * std::cos(angle) - v * std::sin(angle),
                       0.5 + u * std::sin(angle) + v * std::cos(angle));
    };
    // The frame is turned before it is moved, so translateFrame is measured along the turned axes.
    MVector uv =
        turned(block.getVector("uvCoord"), block.get("rotateFrame").toDouble()) - block.getVector("translateFrame");
    const MVector coverage = block.getVector("coverage"), repeat = block.getVector("repeatUV");
    // A larger coverage stretches the texture and a larger repeat shrinks it: 0.5 with repeat 4
    // and coverage 2 becomes 1. A coverage of 0 gives 0 instead of a division by zero.
    for (unsigned axis = 0; axis < 2; ++axis)
        uv[axis] *= coverage[axis] == 0 ? 0 : repeat[axis] / coverage[axis];
    // The offset comes after the scaling, so it counts in repeats of the texture. 0.25 with repeat
    // 4 and offset 0.5 gives 1.5; the result is not brought back into 0 to 1 here, as the textures
    // take the fraction themselves.
    return turned(uv + block.getVector("offset"), block.get("rotateUV").toDouble());
}

void addPlacement(NodeTypes& types)
{
    NodeType& type = types.add("place2dTexture", "node", MFn::kPlace2dTexture);
    type.classification = "utility/general";
    addAll(type, sampleInputs());
    addAll(type, placementAttributes());
    addAll(type, {angle("rotateUV", "r"), uvPair("outUV", "o", "out", "o").output(),
                  floatPair("outUvFilterSize", "ofs", "ofs").output()});
    dependOnAll(type, {"outUV", "outUvFilterSize"});
    // Both outputs are written together. The filter size passes through unchanged, without regard
    // to repeat or coverage.
    type.compute = [](const Plug&, const Block& block) {
        block.setVector(block.node.plug("outUV"), placedUv(block));
        block.setVector(block.node.plug("outUvFilterSize"), block.getVector("uvFilterSize"));
        return true;
    };
}

// Abstract base with the inputs and outputs that setBalancedColor reads and writes. It sets no
// compute, so each texture brings its own.
void addTextureBase(NodeTypes& types)
{
    NodeType& type = types.add("texture2d", "node", MFn::kTexture2d);
    type.isAbstract = true;
    addAll(type, sampleInputs());
    addAll(type, {color("defaultColor", "dc", {0.5, 0.5, 0.5}), color("colorGain", "cg", {1, 1, 1}),
                  color("colorOffset", "co"), single("alphaGain", "ag", 1), single("alphaOffset", "ao"),
                  boolean("alphaIsLuminance", "ail"), boolean("invert", "i"), single("filter", "f", 1),
                  single("filterOffset", "fo"), color("outColor", "oc").output(), single("outAlpha", "oa").output()});
    dependOnAll(type, {"outColor", "outAlpha"});
}

/// Gives a texture's own colour the colour balance that all textures share. Without an alpha, its luminance serves.
void setBalancedColor(const Block& block, MVector color, std::optional<double> alpha = {})
{
    // Inverting comes first, so a luminance used as alpha is that of the inverted colour. An alpha
    // passed in is not inverted.
    if (block.get("invert").toBool())
        color = MVector::one - color;
    // The product of two vectors is their dot product: pure red gives 0.3, and inverted to cyan it
    // gives 0.7. It is taken before the gain and offset, which therefore do not affect alpha.
    const double luminance = color * MVector(0.3, 0.59, 0.11);
    const MVector gain = block.getVector("colorGain");
    block.setVector(block.node.plug("outColor"),
                    MVector(color.x * gain.x, color.y * gain.y, color.z * gain.z) + block.getVector("colorOffset"));
    block.set(block.node.plug("outAlpha"),
              alpha.value_or(luminance) * block.get("alphaGain").toDouble() + block.get("alphaOffset").toDouble());
}

NodeType& addTexture(NodeTypes& types, Name name, MFn::Type apiType, const std::vector<AttributePtr>& attributes)
{
    NodeType& type = types.add(name, "texture2d", apiType);
    type.classification = "texture/2d";
    addAll(type, attributes);
    return type;
}

void addChecker(NodeTypes& types)
{
    NodeType& type = addTexture(types, "checker", MFn::kChecker,
                                {color("color1", "c1", {1, 1, 1}), color("color2", "c2"), single("contrast", "ct", 1)});
    // Called again after the texture's own attributes are added, because the call for texture2d
    // covered only what the base had then.
    dependOnAll(type, {"outColor", "outAlpha"});
    type.compute = [](const Plug&, const Block& block) {
        const MVector uv = block.getVector("uvCoord");
        // The square is first when u and v lie in the same half of their repeat: (0.25, 0.25) is
        // first, (0.75, 0.25) is not. Subtracting the floor keeps the pattern going below zero,
        // where -0.25 counts as 0.75.
        const bool first = (uv.x - std::floor(uv.x) < 0.5) == (uv.y - std::floor(uv.y) < 0.5);
        // Contrast 1 gives the pure colours, 0.5 mixes them 0.75 to 0.25, and 0 makes both squares
        // the same even mix.
        const double share = 0.5 + (first ? 0.5 : -0.5) * block.get("contrast").toDouble();
        setBalancedColor(block, block.getVector("color1") * share + block.getVector("color2") * (1 - share));
        return true;
    };
}

/// A file texture's picture, which is read again when the file or its name changes.
struct TextureImage {
    void update(const std::string& name)
    {
        // With an error code, a missing file gives a fixed time instead of an exception.
        std::error_code ignored;
        const std::string file = resolveInProject(name);
        const auto current = std::pair(file, std::filesystem::last_write_time(file, ignored));
        // The new version is stored even if the read below fails, so a bad file is not tried again
        // at each evaluation, only once its name or time changes.
        if (std::exchange(version, current) == current)
            return;
        // Cleared before reading, so that a failed read does not leave the size of the previous
        // picture behind; a width of 0 is what tells `at` that there is none.
        width = height = 0;
        if (!name.empty() && image.readFromFile(file.c_str(), MImage::kFloat))
            image.getSize(width, height);
    }

    /// The nearest pixel, with the picture repeating. Nothing if there is no picture.
    std::optional<MColor> at(const MVector& uv) const
    {
        // The sum is infinite or not a number if either coordinate is, and such a value must not
        // reach the conversion to an integer.
        if (width == 0 || !std::isfinite(uv.x + uv.y))
            return {};
        // In 4 cells, 0.6 falls in cell 2 and -0.25 in cell 3. The upper limit matters for a tiny
        // negative place, whose fraction can round to 1 and would give cell 4.
        const auto cell = [](double place, std::size_t cells) {
            return std::min(static_cast<std::size_t>((place - std::floor(place)) * static_cast<double>(cells)),
                            cells - 1);
        };
        // Each pixel takes four floats, and rows follow each other: column 2 of row 1 in a picture
        // 4 wide starts at 4 * (1 * 4 + 2) = 24.
        const float* pixel = image.floatPixels() + 4 * (cell(uv.y, height) * width + cell(uv.x, width));
        return MColor(pixel[0], pixel[1], pixel[2], pixel[3]);
    }

    std::pair<std::string, std::filesystem::file_time_type> version;
    MImage image;
    unsigned width = 0, height = 0;
};

bool computeFile(const Plug&, const Block& block)
{
    // Kept with the node, so that sampling many points does not read the file for each one.
    TextureImage& picture = block.node.attachments.get<TextureImage>();
    picture.update(block.get("fileTextureName").toString());
    const MVector uv = block.getVector("uvCoord");
    // A direction that wraps covers any coordinate; one that does not covers 0 to 1, both ends
    // included. Outside, the default colour shows.
    const bool isCovered = (block.get("wrapU").toBool() || (uv.x >= 0 && uv.x <= 1)) &&
                           (block.get("wrapV").toBool() || (uv.y >= 0 && uv.y <= 1));
    const std::optional<MColor> pixel = isCovered ? picture.at(uv) : std::nullopt;

    // Without a pixel the texture counts as opaque: alpha is 1 and the transparency 0.
    const double alpha = pixel ? pixel->a : 1;
    setBalancedColor(block, pixel ? MVector(pixel->r, pixel->g, pixel->b) : block.getVector("defaultColor"),
                     block.get("alphaIsLuminance").toBool() ? std::nullopt : std::optional(alpha));
    // Taken from the picture's own alpha, before alphaGain and alphaOffset and whether or not
    // luminance serves as outAlpha. An alpha of 0.25 gives 0.75.
    block.setVector(block.node.plug("outTransparency"), MVector::one * (1 - alpha));
    return true;
}

void addFile(NodeTypes& types)
{
    NodeType& type = addTexture(types, "file", MFn::kFileTexture, placementAttributes());
    addAll(type,
           {angle("rotateUV", "ro"), string("fileTextureName", "ftn"), boolean("useFrameExtension", "ufe"),
            integer("frameExtension", "fe", 1).keyable(), integer("frameOffset", "io"), integer("filterType", "ft", 3),
            integer("uvTilingMode", "uvt"), single("exposure", "exp"), string("colorSpace", "cs", "sRGB"),
            boolean("ignoreColorSpaceFileRules", "ifr"), boolean("colorManagementEnabled", "cme"),
            boolean("colorManagementConfigFileEnabled", "cmcf"), string("colorManagementConfigFilePath", "cmcp"),
            string("workingSpace", "ws"), color("outTransparency", "ot").output()});
    type.findAttribute("fileTextureName")->usedAsFilename = true;
    dependOnAll(type, {"outColor", "outAlpha", "outTransparency"});
    type.compute = computeFile;
}

} // namespace

// texture2d must be registered before checker and file, which addTexture derives from it.
void registerTextureTypes(NodeTypes& types)
{
    addPlacement(types);
    addTextureBase(types);
    addChecker(types);
    addFile(types);
}

} // namespace host
