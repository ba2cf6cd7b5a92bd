/*
 * Reads entries from the tokenizer until its end token, or until one breaks the key, equals sign,
 * value, semicolon order.
 */
#include "platform/foundation/StringsFile.h"

#include "platform/foundation/PropertyListTokenizer.h"

StringsFile::Table StringsFile::parse(const std::string& text) {
    using Kind = PropertyListTokenizer::Kind;
    Table table;
    PropertyListTokenizer tokens(text, PropertyListTokenizer::stringsFileSyntax);
    while (tokens.peek().kind != Kind::end) {
        const std::size_t start = tokens.peek().offset;
        PropertyListTokenizer::Token key = tokens.next();
        std::optional<PropertyListTokenizer::Token> value;
        // The value stays empty unless a quoted key and "=" came first.
        if (key.kind == Kind::quoted && tokens.skip('=')) value = tokens.next();
        if (!value || value->kind != Kind::quoted || !tokens.skip(';')) {
            table.malformedLine = tokens.lineAt(start);
            break;
        }
        // A repeated key keeps its last value.
        table.strings[key.text] = std::move(value->text);
    }
    return table;
}
