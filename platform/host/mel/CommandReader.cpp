/*
 * Turns the text of a scene file into commands one at a time, without running anything. Each call
 * starts a new lexer at the position and line where the last one stopped, skips stray semicolons
 * and collects literals up to the closing semicolon. The position moves on after a whole command
 * has been read, so a failed call leaves it unchanged.
 */
#include "mel/CommandReader.h"

#include "mel/Lexer.h"
#include "mel/Operators.h"

namespace mel {
namespace {

std::string readString(Lexer& lexer)
{
    if (lexer.upcoming() != '"')
        lexer.fail("Syntax error: expected a string.");
    Token token = lexer.next();
    return std::move(*token.value.getIf<std::string>());
}

std::string readJoinedStrings(Lexer& lexer)
{
    std::string text = readString(lexer);
    while (lexer.accept("+"))
        text += readString(lexer);
    lexer.expect(")");
    return text;
}

Argument readLiteral(Lexer& lexer)
{
    if (lexer.upcoming() == '"')
        return {readString(lexer)};
    if (lexer.accept("("))
        return {readJoinedStrings(lexer)};
    const std::string_view word = lexer.word();
    if (word.empty())
        lexer.fail(lexer.atEnd() ? "Unexpected end of file." : "Syntax error: a scene file holds plain commands only.");
    // The flag marks a bare word, which sets a flag such as -name apart from the same text in
    // quotes.
    return {wordValue(word), true};
}

Value readList(Lexer& lexer)
{
    std::vector<Value> elements;
    while (!lexer.accept("}")) {
        if (!elements.empty())
            lexer.expect(",");
        // The bare-word mark is dropped here, since list elements are plain values.
        elements.push_back(readLiteral(lexer).value);
    }
    return makeArray(elements);
}

} // namespace

CommandReader::CommandReader(std::string_view text, std::string fileName)
    : m_text(text), m_fileName(std::move(fileName))
{
}

std::optional<PlainCommand> CommandReader::next()
{
    Lexer lexer(m_text.substr(m_position), m_fileName, m_line);
    while (lexer.accept(";")) {
    }
    if (lexer.atEnd())
        return std::nullopt;

    PlainCommand command{.line = lexer.line()};
    const Token name = lexer.next();
    if (name.kind != TokenKind::Name)
        lexer.fail("Syntax error: expected the name of a command.");
    command.name = name.text;
    while (!lexer.accept(";"))
        command.arguments.push_back(lexer.accept("{") ? Argument{readList(lexer)} : readLiteral(lexer));

    m_line = lexer.line();
    // What the lexer hasn't consumed tells where the next call must start: 100 characters with 40
    // left gives 60.
    m_position = m_text.size() - lexer.rest().size();
    return command;
}

} // namespace mel
