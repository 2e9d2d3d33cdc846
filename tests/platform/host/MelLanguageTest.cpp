/*
 * Runs MEL text through the interpreter and the command reader and compares results or error
 * messages as strings. Most tests are tables of a script and its expected text, fed to a helper
 * that gives each script a fresh interpreter, so variables and procedures can't leak between rows.
 * The rest cover error locations, damaged input, sourced files, flag parsing and the reader, which
 * accepts literal commands without evaluating anything.
 */
#include "mel/CommandReader.h"
#include "mel/Interpreter.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

namespace {

using mel::Value;
using testing::ElementsAre;
using testing::HasSubstr;

// Puts a bar between elements so that arrays compare as text. An empty element still shows between
// others, as in "name||x", but one at the start leaves no trace, because the bar is skipped while
// the text is empty.
std::string joined(const Value& value)
{
    std::string text;
    for (const std::string& element : value.toStrings())
        text += (text.empty() ? "" : "|") + element;
    return text;
}

// Catches only mel::Error, so another kind of exception still fails the test. The fixed text "no
// error" lets callers check success and failure with the same comparison.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const mel::Error& error) {
        return error.describe();
    }
    return "no error";
}

/// Runs each script in an interpreter of its own. `args` gives back its arguments.
void expectResults(std::initializer_list<std::pair<std::string, std::string>> cases)
{
    for (const auto& [script, expected] : cases) {
        mel::Interpreter interpreter;
        interpreter.addRawCommand("args", [](const mel::ArgumentList& arguments) {
            mel::StringArray texts;
            for (const mel::Argument& argument : arguments)
                texts.push_back(joined(argument.value));
            return texts;
        });
        // The inner check compares the result, and the outer one turns a thrown error into a
        // failure that names the script, so the remaining rows still run.
        EXPECT_EQ(errorOf([&] { EXPECT_EQ(joined(interpreter.run(script)), expected) << script; }), "no error")
            << script;
    }
}

TEST(MelLanguage, ComputesWithMayasTypesAndConversions)
{
    // In the increment row, $i++ yields 1 and ++$i yields 3, so $j is 4 and then 8. The matrix row
    // gives 3 * 2 + 4 * 3 = 18. Writing past the end of an array fills the gap with zeros, while
    // reading $a[9] gives 0 without growing it.
    expectResults({
        {"1 + 2 * 3 - 4 - 1", "2"},
        {"7 / 2 + 7 % 4 + 1 / 2.0", "6.5"},
        {R"(1 + 2 + "a" + 1 + 0.5)", "3a10.5"},
        {"1.0 / 3", "0.3333333333"},
        {"int $i = -3.9; $i", "-3"},
        {R"(float $f = "2.5cm"; int $n = "x"; $f + $n)", "2.5"},
        {"$x = 1; $x = 2.7; $x", "2"},
        {"2147483647 + 1", "-2147483648"},
        {R"((int) "12" + int(1.5) + 0x10 + 1e+1)", "39"},
        {"!0 && (off || yes) ? 1 < 2 == 1 : 5", "1"},
        {"int $i; 0 && $i++; 1 || $i++; $i", "0"},
        {"int $i = 1; $j = $i++ + ++$i; $j *= 2", "8"},
        {"vector $v = <<1, 2, 3>> * 2 + 1; $v.y", "5"},
        {"<<1, 0, 0>> ^ <<0, 1, 0>>", "0 0 1"},
        {"<<1, 2, 3>> * <<1, 1, 1>> + mag(<<3, 4, 0>>)", "11"},
        {"matrix $m[2][2] = <<1, 2; 3, 4>>; $m[0][0] = 2; $p = $m * $m; $p[1][0]", "18"},
        {"int $a[2]; $a[3] = 7.5; $a[size($a)] = $a[9]; $a", "0|0|0|7|0"},
        {"string $s[] = {}; float $f[] = {1, 2.5}; $g = $f; $g[0] = 9; $f", "1|2.5"},
        {R"("a\tb\\\"" /* comment */ + "//" // comment)", "a\tb\\\"//"},
    });
}

TEST(MelLanguage, FollowsControlFlowAndScopes)
{
    // The default label stands in the middle on purpose of the expected results: -1 falls through
    // to "ab", 3 skips the default and returns "d", and 4 enters at the default and falls on into
    // case 3, giving "cd".
    const std::string pick = R"(proc string pick(int $n) {
        string $s;
        switch ($n) { case -1: $s += "a"; case 2: $s += "b"; break; default: $s += "c"; case 3: return $s + "d"; }
        return $s; })";
    // The loop adds 0, 2 and 3, since 1 is skipped and 4 breaks out. A variable declared in a loop
    // body starts afresh each time round. Arrays are passed by reference and numbers by value, so
    // after f only $a[0] has become 5.
    expectResults({
        {pick + "$r = {pick(-1), pick(2), pick(3), pick(4)}", "ab|b|d|cd"},
        {"int $s; for ($i = 0, $j = 9; $i < $j; $i++) { if ($i == 1) continue; if ($i > 3) break; $s += $i; } $s", "5"},
        {R"(string $r; for ($x in {"a", "b"}) { string $fresh; $fresh += $x; $r += $fresh; } $r)", "ab"},
        {"int $n; do $n++; while (0); while ($n < 0) $n = 9; $n", "1"},
        {"$r = 0; if (0) $r = 1; else if (0) $r = 2; else $r = 3; $r", "3"},
        {"int $x = 1; { int $x = 2; } $x", "1"},
        {"proc int f(int $n) { return $n < 2 ? 1 : $n * f($n - 1); } f 5", "120"},
        {"proc f(int $a[], int $n) { $a[0] = 5; $n = 5; } int $a[], $n; f($a, $n); $a[0] + $n", "5"},
        {"proc bump() { global int $g; $g++; } global int $g = 3; bump; bump(); $g", "5"},
    });
}

TEST(MelLanguage, TellsCommandSyntaxFromFunctionSyntax)
{
    // In command syntax, spaces separate arguments, so $a[1] -$a[0] is two values and not a
    // subtraction, and a bare word such as on becomes 1. Some bars in the first row belong to the
    // node name itself. Further arguments of eval are handed on whole, which keeps "b c" together.
    expectResults({
        {"args -tx -1.5 |a|b.vtx[0:3] *:x on", "-tx|-1.5||a|b.vtx[0:3]|*:x|1"},
        {R"(args name"" "x")", "name||x"},
        {R"($n = "a"; args ($n + ".b") -1 $n `args c`)", "a.b|-1|a|c"},
        {R"(args("-l", 1 + 1))", "-l|2"},
        {R"(int $a[] = {4, 5}; args $a[1] -$a[0] {"x", "y"} <<1, 2, 3>>;)", "5|-4|x|y|1 2 3"},
        {"size(`args a b`) - 1", "1"},
        {R"(`size (args("a"))` + 1)", "2"},
        {R"(eval "args a" "b c" 1)", "a|b c|1"},
        {R"(eval("global proc int late() { return 4; }"); late)", "4"},
        {R"(catchQuiet(`error "x"`) + catchQuiet(eval("1 +")) + catchQuiet(1))", "2"},
        {R"(exists "args" )", "1"},
    });
}

TEST(MelLanguage, HasTheStringAndArrayFunctions)
{
    // Positions in substring count from 1 and include the end, and an end beyond the text is cut
    // off. A plain substitute changes the first match only. The last row needs max of two integers
    // to stay an integer: 2 / 4 is 0, then 1.5 + 0.1 gives 1.6.
    expectResults({
        {R"(string $t[]; $n = `tokenize "a..b[0]" ".[]" $t`; $t[$n] = $n; $t)", "a|b|0|3"},
        {R"(substring("abcdef", 2, 3) + substring("ab", 2, 9) + substring("ab", 3, 2))", "bcb"},
        {R"(match "[^|]*$" "|a|b1")", "b1"},
        {R"(substitute "|" "a|b|c" "_")", "a_b|c"},
        {R"x(substitute "([a-z]+)\\.([0-9])" "x ab.1 y" "\\2\\1")x", "x 1ab y"},
        {R"(gmatch("wood.png", "*.p[mn]?") + gmatch("a", "b*"))", "1"},
        {R"(substituteAllString("a.a", "a", "aa") + strip(" x ") + interToUI("filmOffset"))", "aa.aaxFilm Offset"},
        {R"(eval("\"" + encodeString("a\"\\\n") + "\""))", "a\"\\\n"},
        {R"(sort(stringArrayRemoveDuplicates({"b", "a", "b"})))", "a|b"},
        {"int $a[] = {1}; clear $a; size $a", "0"},
        {R"(basename("/a/b.mel", ".mel") + dirname("/a/b.mel"))", "b/a"},
        {"max(1, 2) / 4 + clamp(0, 1.5, 7) + pow(10, -1)", "1.6"},
    });
}

TEST(MelLanguage, ReportsFaultsWithFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"print $nope;", "\"$nope\" is an undeclared variable."},
        {"global int $g; proc f() { $g++; }", "\"$g\" is an undeclared variable."},
        {"int $a; string $a;", "Invalid redeclaration"},
        {"nope 1;", "Cannot find procedure \"nope\"."},
        {"later; proc later() {}", "Cannot find procedure \"later\"."},
        {"proc f(int $a) {} f;", "Wrong number of arguments on call to f."},
        {"string $s = {\"a\"};", "Cannot convert data of type string[] to type string."},
        {"int $a = 1 int $b;", "Syntax error"},
        {"print \"cut", "Unterminated string."},
        {"eval \"\\n\\n1 / 0\";", "Divide by zero."},
        {"int $a[]; $a[2000000000] = 1;", "Array index 2000000000 is too large."},
        {"int $a[]; $a[-1];", "Invalid negative index"},
        {"$s = \"x\"; while (1) $s += $s;", "The string is too long."},
        {"$s = \"x\"; for ($i = 0; $i < 20; $i++) $s += $s; substituteAllString $s x $s;", "The string is too long."},
        {"proc f() { f; } f;", "Stack overflow"},
        {"global proc g() { eval g; } g;", "Stack overflow"},
        {std::string(100000, '('), "The script is nested too deeply."},
        {std::string(100000, '{'), "The script is nested too deeply."},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(errorOf([&] { mel::Interpreter().run("// first\n" + script, "x.mel"); }),
                    HasSubstr("file: x.mel line 2: " + message));
}

TEST(MelLanguage, SurvivesGarbledScripts)
{
    const std::string script = R"(global proc float[] f(string $a[], int $n) { vector $v = <<1, 2, 3>>;
        for ($s in $a) switch ($s) { case "a": return {$v.x, `size $s` % $n}; default: break; }
        matrix $m[1][2]; return {(float)$m[0][1]}; } $r = f({"b", "a"}, 2); catch(`match "[a]" ("" + $r[0])`);)";
    std::mt19937 random(1);
    // Cuts the script after `round` characters and inserts one character taken from it at a random
    // place, possibly the very end. Once the round exceeds the length, substr returns the whole
    // script, so later rounds damage only a single spot.
    for (std::size_t round = 0; round < 1500; ++round) {
        std::string garbled = script.substr(0, round);
        garbled.insert(random() % (garbled.size() + 1), 1, script[random() % script.size()]);
        mel::Interpreter interpreter;
        // The script contains a catch, whose reported errors would otherwise fill the test output.
        interpreter.output().error = [](const std::string&) {};
        // Any script may fail, but only with an error that carries its file and line.
        EXPECT_THAT(errorOf([&] { interpreter.run(garbled, "x.mel"); }),
                    testing::AnyOf("no error", testing::StartsWith("file: x.mel line ")));
    }
}

TEST(MelLanguage, SourcesScriptsAndKeepsTheirLocalsPrivate)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "mel-source-" + std::to_string(getpid());
    mel::Interpreter interpreter;
    interpreter.setGlobal("folder", folder);
    interpreter.addScriptFolder(folder);
    interpreter.run(R"(sysFile -makeDir $folder; $f = `fopen ($folder + "/shown.mel") "w"`;
        fprint $f "int $private; proc int hidden() { return 7; }\n";
        fprint $f "global proc int shown(int $fail) {\n if ($fail) error \"bad\"; return hidden(); }"; fclose $f;)");

    // Nothing has sourced the file yet: the unknown name leads to shown.mel in the script folder.
    // The procedure still reaches its file's local hidden, which the interpreter doesn't show
    // outside.
    EXPECT_EQ(interpreter.run("shown 0"), Value(7));
    EXPECT_FALSE(interpreter.hasProcedure("hidden"));
    EXPECT_EQ(interpreter.global("private"), nullptr);
    std::string reported;
    interpreter.output().error = [&](const std::string& text) { reported = text; };
    EXPECT_EQ(interpreter.run("source shown.mel; catch(shown(1))"), Value(1));
    EXPECT_EQ(reported, "file: " + folder + "/shown.mel line 3: bad");
    std::filesystem::remove_all(folder);
}

TEST(MelSyntax, SortsArgumentsByTheFlagTable)
{
    mel::Interpreter interpreter;
    interpreter.addCommand(
        "cmd",
        {.flags = {{"l", "label", "s", mel::MultiUse}, {"c", "color", "fff"}, {"v", "visible", "b"}}, .query = true},
        [](const mel::Arguments& arguments) {
            return joined(arguments.strings("label")) + ";" + arguments.value("color", 2).toString() + ";" +
                   (arguments.boolean("visible") ? "on;" : ";") + joined(arguments.objectNames());
        });
    // A flag takes as many arguments as its type letters ask for, so the quoted "-c" is the
    // label's value and no flag. The array is spread into object names, and "-z" inside it isn't
    // read as a flag either.
    EXPECT_EQ(interpreter.run(R"(cmd a -l "-c" -label x -c <<1, 2, 3>> -v "on" {"b", "-z"})"),
              Value("-c|x;3;on;a|b|-z"));
    // In a query a flag takes no value, even with -q after it, so the command must be known to be
    // a query before arguments are shared out.
    EXPECT_EQ(interpreter.run("cmd -v -q a"), Value(";;on;a"));
    EXPECT_THAT(errorOf([&] { interpreter.run("cmd -e"); }), HasSubstr("cmd: Invalid flag: -e"));
    EXPECT_THAT(errorOf([&] { interpreter.run("cmd -c 1 2"); }), HasSubstr("must be passed 3"));
    EXPECT_THAT(errorOf([&] { interpreter.run("cmd -v maybe"); }), HasSubstr("Expected a number"));
}

TEST(MelCommandReader, ReadsLiteralsAndEvaluatesNothing)
{
    mel::CommandReader reader("//Maya ASCII\nsetAttr \".a\" -type (\"x\"\n + \"y\") -1e-2 no {\"p\",\"q\"};\nnext;",
                              "a.ma");
    const auto command = reader.next();
    std::vector<Value> values;
    for (const mel::Argument& argument : command->arguments)
        values.push_back(argument.value);
    EXPECT_THAT(values, ElementsAre(".a", "-type", "xy", -0.01, 0, mel::StringArray{"p", "q"}));
    EXPECT_EQ(reader.next()->line, 4);
    EXPECT_FALSE(reader.next());

    for (const char* text : {"\na `b`;", "\na $b;", "\na (b());", "\na 1 2", "\na \"b", "\na {{1}};"})
        EXPECT_THAT(errorOf([&] { mel::CommandReader(text, "a.ma").next(); }), HasSubstr("file: a.ma line 2")) << text;
}

} // namespace
