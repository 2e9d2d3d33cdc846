/*
 * Cuts an effect's text into its top-level pieces with itemsOf; the three public functions each
 * walk that list and choose by the words of a piece's head what to do with it. glslPasses gathers
 * the whole effect first and only then puts the stages together, so a technique may stand above
 * the shaders it names. hlslStages copies pieces through in their order and gives each entry point
 * the same source. samplersWithoutTexture goes by the order of declaration. Pieces that glslPasses
 * does not know are reported as gtest failures, and the walk goes on.
 */
#include "render/EffectStages.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <regex>
#include <set>

namespace EffectStages {
namespace {

/// A piece of an effect outside all braces: a preprocessor line, or a declaration up to its semicolon or its block.
struct Item {
    // Trimmed, with annotations, semantic and initializer still in it; for a preprocessor line,
    // the whole line with its "#".
    std::string head;
    /// What lies between the braces, if there are any.
    std::optional<std::string> block;
    /// A semicolon follows the block.
    bool isClosed = false;
};

// Blank text gives an empty string, as there is no first character to count from.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<Item> itemsOf(std::string text)
{
    // Comments go first, so that a brace, semicolon or "#" inside one cannot split a piece.
    text = std::regex_replace(text, std::regex(R"(//[^\n]*|/\*[^]*?\*/)"), "");
    std::vector<Item> items;
    Item item;
    // Stores the piece read so far and leaves an empty one in its place. A stray semicolon or
    // blank text has neither head nor block and adds nothing.
    const auto finish = [&] {
        item.head = trimmed(item.head);
        if (!item.head.empty() || item.block)
            items.push_back(std::exchange(item, {}));
    };
    int angles = 0; // annotations may hold semicolons
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // A "#" starts a preprocessor line only where a piece would start. Such a line ends at its
        // newline, not at a semicolon.
        if (c == '#' && trimmed(item.head).empty()) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            item.head = text.substr(at, end - at);
            finish();
            at = end;
        } else if (c == '{') {
            int depth = 1;
            std::size_t end = at + 1;
            // Inner braces are counted, so the block runs to its own closing brace, and "end"
            // stops one past that.
            for (; end < text.size() && depth > 0; ++end)
                depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
            item.block = text.substr(at + 1, end - at - 2);
            const std::size_t next = text.find_first_not_of(" \t\r\n", end);
            item.isClosed = next != std::string::npos && text[next] == ';';
            // The loop's ++at then steps past the semicolon, or past the closing brace if there is
            // none.
            at = item.isClosed ? next : end - 1;
            finish();
        } else if (c == ';' && angles == 0) {
            finish();
        } else {
            angles += c == '<' ? 1 : c == '>' ? -1 : 0;
            item.head += c;
        }
    }
    // A last declaration without a semicolon still becomes a piece.
    finish();
    return items;
}

// Punctuation is dropped and digits count as words: "uniform float x = 1.0" gives uniform, float,
// x, 1 and 0. Callers that test the number of words rely on this.
std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    const std::regex word(R"(\w+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back(it->str());
    return words;
}

/// "vec3 inPosition : POSITION" without its annotations and its semantic.
std::string withoutSemantic(const std::string& declaration)
{
    // Annotations go first, because the semantic is only recognised at the very end of the text.
    const std::string bare = std::regex_replace(declaration, std::regex("<[^>]*>"), "");
    return trimmed(std::regex_replace(bare, std::regex(R"(\s*:\s*\w+\s*$)"), ""));
}

// One table for each way a stage is named: before a parameter list or "= compile" in a pass, or by
// the letters that begin a profile, as "vs" in vs_5_0. Lookups use at(), so a name not listed here
// throws std::out_of_range.
const std::map<std::string, std::string> kStageKinds = {{"VertexShader", "vert"},
                                                        {"GeometryShader", "geom"},
                                                        {"PixelShader", "frag"},
                                                        {"VertexProgram", "vert"},
                                                        {"GeometryProgram", "geom"},
                                                        {"FragmentProgram", "frag"},
                                                        {"vs", "vert"},
                                                        {"gs", "geom"},
                                                        {"ps", "frag"}};

using Attributes = std::map<std::string, std::vector<std::string>>;

/// The inputs and outputs of a stage: "in VertexInput" declares the members of that block, "out PixelInput result" a
/// block named "result".
std::string interfaceOf(const std::string& parameters, const Attributes& attributes)
{
    std::string declarations;
    // At the last parameter find gives npos, so substr takes the rest and the loop ends after it.
    // An empty list still makes one turn, and is reported as a failure.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = parameters.find(',', start);
        const std::vector<std::string> words = wordsOf(parameters.substr(start, end - start));
        if (words.size() < 2 || !attributes.contains(words[1])) {
            ADD_FAILURE() << "Not an attribute block: " << parameters;
            continue;
        }
        const std::vector<std::string>& members = attributes.at(words[1]);
        // Without a name of its own, each member is declared alone: "in VertexInput" with a member
        // "vec3 inPosition" gives "in vec3 inPosition;".
        if (words.size() == 2) {
            for (const std::string& member : members)
                declarations += words[0] + ' ' + member + ";\n";
            continue;
        }
        declarations += words[0] + ' ' + words[1] + "\n{\n";
        for (const std::string& member : members)
            declarations += "    " + member + ";\n";
        declarations += "} " + words[2] + ";\n";
    }
    return declarations;
}

} // namespace

std::vector<Pass> glslPasses(const std::string& effect)
{
    // A file that names no version must do with the first core profile.
    std::string version = "#version 150", preamble, uniforms;
    Attributes attributes;
    std::map<std::string, std::string> bodies;
    std::vector<std::string> techniques;
    for (const Item& item : itemsOf(effect)) {
        const std::vector<std::string> words = wordsOf(item.head);
        if (item.head.starts_with("#version")) {
            // Kept whole, as the number is read back from the tenth character on: "#version 430
            // core" gives 430.
            version = item.head;
        } else if (item.head.starts_with('#')) {
            preamble += item.head + '\n';
        } else if (words.size() >= 3 && words[0] == "uniform") {
            // Textures and the states of samplers belong to the effect; the driver sees the samplers alone.
            if (words[1].starts_with("texture"))
                continue;
            const std::size_t equals = item.head.find('=');
            uniforms += withoutSemantic(item.head.substr(0, equals));
            // With a block, what follows "=" is the sampler's state and is left out: "uniform
            // sampler2D s = sampler_state {...}" becomes "uniform sampler2D s;". A plain default
            // value is kept.
            if (equals != std::string::npos && !item.block)
                uniforms += " =" + item.head.substr(equals + 1);
            uniforms += ";\n";
        } else if (words.size() == 2 && words[0] == "attribute" && item.block) {
            const std::string& members = *item.block;
            for (std::size_t start = 0, end; (end = members.find(';', start)) != std::string::npos; start = end + 1) {
                // The map gets an entry only with a first member, so interfaceOf reports a block
                // without members as unknown.
                if (const std::string member = withoutSemantic(members.substr(start, end - start)); !member.empty())
                    attributes[words[1]].push_back(member);
            }
        } else if (words.size() == 2 && words[0] == "GLSLShader" && item.block) {
            bodies[words[1]] = *item.block;
        } else if (words.size() == 2 && words[0] == "technique" && item.block) {
            techniques.push_back(*item.block);
        } else {
            ADD_FAILURE() << "Not a piece of an effect: " << item.head;
        }
    }

    std::vector<Pass> passes;
    // Matches only passes with no braces inside them.
    const std::regex passPattern(R"(pass\s+\w+\s*\{([^{}]*)\})");
    // In "VertexShader (in VertexInput, out PixelInput result) = Main;" the groups are the stage,
    // its parameters and the name of its body.
    const std::regex stagePattern(R"((\w+)\s*\(([^)]*)\)\s*=\s*(\w+)\s*;)");
    for (const std::string& technique : techniques) {
        for (auto pass = std::sregex_iterator(technique.begin(), technique.end(), passPattern);
             pass != std::sregex_iterator(); ++pass) {
            // A named copy, since the stage iterators point into it for the whole inner loop.
            const std::string text = (*pass)[1];
            Pass& stages = passes.emplace_back();
            for (auto stage = std::sregex_iterator(text.begin(), text.end(), stagePattern);
                 stage != std::sregex_iterator(); ++stage) {
                // GLSL wants #version ahead of everything else, and the preamble's macros and
                // extensions must come before the code that uses them.
                std::string source = version + '\n' + preamble;
                const std::string kind = kStageKinds.at((*stage)[1]);
                // glslang declares the built-ins of the draw parameters only from GLSL 4.40 on. Below that the draw
                // id is given as a vertex input of the same type, so that the rest still compiles at its own version.
                if (kind == "vert" && std::stoi(version.substr(9)) < 440 &&
                    preamble.find("GL_ARB_shader_draw_parameters") != std::string::npos)
                    source += "#define gl_DrawIDARB drawId\nin int drawId;\n";
                source += uniforms;
                source += interfaceOf((*stage)[2], attributes);
                // After the failure is reported, the lookup below adds an empty body, so the
                // remaining stages are still put together.
                if (!bodies.contains((*stage)[3]))
                    ADD_FAILURE() << "No shader named " << (*stage)[3];
                stages.push_back({kind, source + bodies[(*stage)[3]]});
            }
        }
    }
    return passes;
}

Pass hlslStages(const std::string& effect)
{
    std::string source;
    std::vector<std::pair<std::string, std::string>> entryPoints;
    // "CompileShader(vs_5_0, Main())" gives "vs" and "Main".
    const std::regex compiled(R"(CompileShader\s*\(\s*([a-z]+)_\w+\s*,\s*(\w+)\s*\()");
    // "VertexProgram = compile vp40 Main()" gives "VertexProgram" and "Main".
    const std::regex cgCompiled(R"((\w+)\s*=\s*compile\s+\w+\s+(\w+)\s*\()");
    for (const Item& item : itemsOf(effect)) {
        const std::vector<std::string> words = wordsOf(item.head);
        // The prefix also takes in technique10 and technique11.
        if (!words.empty() && words[0].starts_with("technique")) {
            for (const std::regex& pattern : {compiled, cgCompiled}) {
                for (auto it = std::sregex_iterator(item.block->begin(), item.block->end(), pattern);
                     it != std::sregex_iterator(); ++it)
                    entryPoints.emplace_back(kStageKinds.at((*it)[1]), (*it)[2]);
            }
        } else if (!words.empty() && words[0] == "texture") {
            // Only this exact word is dropped. A Texture2D falls through to the last branch and
            // stays, as DirectX 11 code samples it by name.
            continue;
        } else if (const std::size_t state = item.head.find("= sampler_state"); state != std::string::npos) {
            // "sampler2D s = sampler_state {...};" keeps its declaration alone. This must be
            // tested before the general block branch, which would copy the states too.
            source += item.head.substr(0, state) + ";\n";
        } else if (!words.empty() && words[0].starts_with("SamplerState") && item.block) {
            source += item.head + ";\n"; // DirectX 11 states in braces, without "= sampler_state"
        } else if (item.block) {
            // The semicolon returns only where there was one: a struct needs it, a function has
            // none.
            source += item.head + "\n{" + *item.block + "}" + (item.isClosed ? ";" : "") + "\n";
        } else {
            source += item.head + (item.head.starts_with('#') ? "\n" : ";\n");
        }
    }
    Pass stages;
    // A function that two passes name gives two stages.
    for (const auto& [kind, entryPoint] : entryPoints)
        stages.push_back({kind, source, entryPoint});
    return stages;
}

std::vector<std::string> samplersWithoutTexture(const std::string& effect)
{
    std::set<std::string> textures;
    std::vector<std::string> faults;
    // "Texture = <diffuseMap>;" gives "diffuseMap".
    const std::regex named(R"(\bTexture\s*=\s*<\s*(\w+)\s*>)");
    for (const Item& item : itemsOf(effect)) {
        std::vector<std::string> words = wordsOf(item.head);
        // Without "uniform", the type is the first word and the name the second, in GLSL as in
        // HLSL and Cg.
        if (!words.empty() && words[0] == "uniform")
            words.erase(words.begin());
        if (words.size() < 2)
            continue;
        if (words[0].starts_with("texture") || words[0].starts_with("Texture")) {
            // Filled as the walk goes down the effect, so a texture declared below a sampler is
            // not yet known to it.
            textures.insert(words[1]);
        } else if (item.head.find("sampler_state") != std::string::npos) {
            const std::string states = item.block.value_or("");
            std::smatch texture;
            if (!std::regex_search(states, texture, named))
                faults.push_back(words[1] + " names no texture");
            else if (!textures.contains(texture[1]))
                faults.push_back(words[1] + " names " + texture[1].str() + ", which is no texture declared above it");
        }
    }
    return faults;
}

} // namespace EffectStages
