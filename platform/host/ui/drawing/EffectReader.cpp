// Reads the outline of a CgFX, HLSL or OGSFX effect. The programs inside it are skipped.
#include "ui/drawing/Shaders.h"

#include <algorithm>
#include <cctype>

using namespace MHWRender;

namespace {

struct Token {
    std::string text;
    std::size_t depth; // of brackets
};

bool isWordCharacter(char c)
{
    // The cast is needed because isalnum is undefined for negative values. With the dot included,
    // "1.5" is one token.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

/// Words and numbers. Nothing if the brackets don't match.
std::optional<std::vector<Token>> tokenize(const std::string& text)
{
    const std::string opening = "{([<", closing = "})]>";
    std::vector<Token> tokens;
    std::string expected;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // `expected` holds the closing brackets still due, innermost last, so its length is the
        // current depth.
        const char c = text[at];
        // Inside a program, angle brackets compare.
        const bool compares = (c == '<' || c == '>') && !expected.empty() && expected.back() != '>';
        if (text.compare(at, 2, "//") == 0 || c == '"') {
            // Jumps to the closing quote or the line's end. If there is none, min puts `at` at the
            // end of the text and the loop stops.
            at = std::min(text.find(c == '"' ? '"' : '\n', at + 1), text.size());
        } else if (isWordCharacter(c)) {
            const auto end = std::find_if_not(text.begin() + at, text.end(), isWordCharacter);
            tokens.push_back({{text.begin() + at, end}, expected.size()});
            // One less than the word's length, because the loop adds 1 itself.
            at += tokens.back().text.size() - 1;
        } else if (const std::size_t kind = opening.find(c); kind != std::string::npos && !compares) {
            expected += closing[kind];
        } else if (closing.find(c) != std::string::npos && !compares) {
            if (!expected.ends_with(c))
                return {};
            expected.pop_back();
        }
    }
    return expected.empty() ? std::optional(tokens) : std::nullopt;
}

} // namespace

std::optional<MShaderInstance::Declarations> host::readEffect(const std::string& text, const std::string& technique,
                                                              DrawAPI api)
{
    const auto tokens = tokenize(text);
    if (!tokens)
        return {};
    const bool isOgsfx = std::ranges::count(*tokens, "GLSLShader", &Token::text) > 0;
    // OGSFX is accepted for the OpenGL core profile only, and that profile accepts nothing else.
    if (isOgsfx != (api == kOpenGLCoreProfile))
        return {};

    const std::string techniqueWord = api == kDirectX11 ? "technique10" : "technique";
    const std::string textureWord = api == kDirectX11 ? "Texture2D" : isOgsfx ? "texture2D" : "texture";
    MShaderInstance::Declarations declared{.source = text, .passes = 0};
    bool inTechnique = false;
    // Reads neighbouring words as type and name. In "technique Main { pass P0 { } }", Main sets
    // inTechnique, and pass at depth 1 is counted. The state holds until the next word outside all
    // brackets.
    for (std::size_t i = 1; i < tokens->size(); ++i) {
        const std::string& type = (*tokens)[i - 1].text;
        const auto& [name, depth] = (*tokens)[i];
        if (depth > 0) {
            declared.passes += inTechnique && name == "pass";
            continue;
        }
        inTechnique = type == techniqueWord && name == technique;
        // The whole word must match, so a float4 is not declared.
        if (type == "float")
            declared.numbers[name].resize(1);
        else if (type == textureWord)
            declared.textures[name] = nullptr;
    }
    // An unknown technique and one without passes both give nothing.
    return declared.passes > 0 ? std::optional(declared) : std::nullopt;
}
