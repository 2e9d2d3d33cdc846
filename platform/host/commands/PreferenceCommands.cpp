// optionVar and internalVar: the user's preferences, which outlive the host in its preferences folder.
#include "commands/ScriptingCommands.h"
#include "graph/Host.h"
#include "mel/CommandReader.h"
#include "mel/FlagTable.h"
#include "mel/Interpreter.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {
namespace {

namespace fs = std::filesystem;

const mel::Syntax kOptionVarSyntax{
    .flags = mel::flagTable("intValue/iv:si* floatValue/fv:sf* stringValue/sv:ss* intValueAppend/iva:si* "
                            "floatValueAppend/fva:sf* stringValueAppend/sva:ss* clearArray/ca:s* remove/rm:s* "
                            "removeFromArray/rfa:si* query/q:s exists/ex:s arraySize/as:s list/l"),
    .maxObjects = 0};

const std::map<std::string, std::string> kFolders = {
    {"userAppDir", ""},
    {"userPrefDir", "prefs/"},
    {"userBitmapsDir", "prefs/icons/"},
    {"userShelfDir", "prefs/shelves/"},
    {"userPresetsDir", "presets/"},
    {"userScriptDir", "scripts/"},
};

/// Without a preferences folder the host uses a temporary one, which goes with it.
class Preferences {
public:
    Preferences() : m_root(instance().options().preferencesFolder), m_temporary(m_root.empty())
    {
        if (m_temporary)
            m_root = fs::temp_directory_path() / ("vantor-host-preferences-" + std::to_string(getpid()));
        load();
    }

    ~Preferences()
    {
        std::error_code ignored;
        if (m_temporary)
            fs::remove_all(m_root, ignored);
        else if (m_variables != m_loaded)
            save();
    }

    /// The folder exists afterwards, if it can be made.
    std::string folder(const std::string& flag) const
    {
        const fs::path path = fs::absolute(m_root) / kFolders.at(flag);
        std::error_code ignored;
        fs::create_directories(path, ignored);
        return path;
    }

    mel::Value optionVar(const mel::Arguments& arguments)
    {
        mel::Value result;
        for (const auto& [flag, values] : arguments.uses())
            result = flag->longName == "list" ? names() : apply(flag->longName, values);
        return result;
    }

private:
    mel::Value names() const
    {
        mel::StringArray list;
        for (const auto& [name, value] : m_variables)
            list.push_back(name);
        return list;
    }

    mel::Value apply(const std::string& flag, const std::vector<mel::Value>& values)
    {
        const std::string name = values[0].toString();
        const auto found = m_variables.find(name);
        const bool exists = found != m_variables.end();
        if (flag == "exists")
            return exists;
        if (flag == "query")
            return exists ? found->second : mel::Value(0);
        if (flag == "arraySize")
            return exists ? static_cast<int>(found->second.size()) : 0;

        if (flag.ends_with("Value")) {
            m_variables[name] = values[1];
        } else if (flag.ends_with("Append")) {
            mel::Value& array = m_variables[name];
            if (const mel::Type type = mel::arrayOf(values[1].type()); array.type() != type)
                array = mel::Value::initial(type);
            array.setElement(array.size(), values[1]);
        } else if (flag == "remove") {
            m_variables.erase(name);
        } else if (exists && found->second.isArray()) {
            mel::Value kept = mel::Value::initial(found->second.type());
            for (std::size_t i = 0; flag == "removeFromArray" && i < found->second.size(); ++i) {
                if (static_cast<int>(i) != values[1].toInt())
                    kept.setElement(kept.size(), found->second.element(i));
            }
            found->second = kept;
        }
        return {};
    }

    fs::path file() const { return m_root / "prefs/userPrefs.mel"; }

    void load()
    {
        std::ostringstream contents;
        contents << std::ifstream(file()).rdbuf();
        const std::string text = contents.str();
        try {
            mel::CommandReader reader(text, file());
            while (const auto command = reader.next())
                optionVar({kOptionVarSyntax, command->arguments});
        } catch (const mel::Error& error) {
            display(control::Severity::Warning, "Some preferences could not be read: " + error.describe());
        }
        m_loaded = m_variables;
    }

    static void write(std::ostream& out, const std::string& name, const mel::Value& value, const char* suffix)
    {
        if (value.isString())
            out << "optionVar -sv" << suffix << ' ' << mel::quote(name) << ' ' << mel::quote(value.toString()) << ";\n";
        else if (std::isfinite(value.toFloat()))
            out << "optionVar -" << (value.type() == mel::Type::Int ? "iv" : "fv") << suffix << ' ' << mel::quote(name)
                << ' ' << value.toFloat() << ";\n";
    }

    void save() const
    {
        const std::string draft = folder("userPrefDir") + "userPrefs." + std::to_string(getpid());
        std::ofstream out(draft);
        out.precision(17);
        for (const auto& [name, value] : m_variables) {
            if (!value.isArray())
                write(out, name, value, "");
            for (std::size_t i = 0; i < value.size(); ++i)
                write(out, name, value.element(i), "a");
        }
        out.close();
        if (!out || std::rename(draft.c_str(), file().c_str()) != 0) {
            std::remove(draft.c_str());
            display(control::Severity::Warning, "The preferences could not be saved to " + file().string());
        }
    }

    fs::path m_root;
    bool m_temporary;
    std::map<std::string, mel::Value> m_variables, m_loaded;
};

mel::Value internalVar(const mel::Arguments& arguments)
{
    if (arguments.uses().size() != 1)
        throw mel::Error("internalVar: Exactly one flag must be given.");
    if (arguments.has("userTmpDir"))
        return (fs::temp_directory_path() / "").string();
    return service<Preferences>().folder(arguments.uses().front().flag->longName);
}

} // namespace

void addPreferenceCommands(mel::Interpreter& interpreter)
{
    interpreter.addCommand("optionVar", kOptionVarSyntax,
                           [](const mel::Arguments& arguments) { return service<Preferences>().optionVar(arguments); });
    interpreter.addCommand("internalVar",
                           {.flags = mel::flagTable("userAppDir/uad userPrefDir/upd userBitmapsDir/ubd userTmpDir/utd "
                                                    "userShelfDir/ush userPresetsDir/ups userScriptDir/usd")},
                           internalVar);
}

} // namespace host
