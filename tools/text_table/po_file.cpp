/*
 * Reads PO text into entries of msgid and msgstr, each with its line number for later error
 * messages. The source is cut into lines, and a parser takes them in order, keeping the entry
 * under construction at the back of its list. Whether that entry has a msgstr line yet decides
 * which field quoted text joins. Finishing checks the last entry and drops those with an empty
 * msgid, and the first fault ends the parse with a SourceError.
 */
#include "text_table/po_file.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <utility>

namespace text_table {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view BLANKS = " \t\r";

// Blank input yields an empty view. The carriage return counts as a blank, so files with Windows
// line endings parse alike.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Checks the byte structure only, which is enough to catch a file saved in a legacy encoding.
bool is_utf8(std::string_view text) {
    int bytes_due = 0;
    for (const char byte : text) {
        // The leading one bits give a byte's role: none for ASCII, one for a continuation, two to
        // four for the start of a sequence. For C3 A9, the first byte has two and makes one byte
        // due; the second has one and brings that back to zero.
        const int leading_ones = std::countl_one(static_cast<unsigned char>(byte));
        const bool continues = leading_ones == 1;
        // Refuses a continuation byte that is not due, and any other byte while one is due.
        if (continues != (bytes_due > 0) || leading_ones > 4) return false;
        bytes_due = continues ? bytes_due - 1 : std::max(leading_ones - 1, 0);
    }
    return bytes_due == 0;
}

class PoParser {
public:
    explicit PoParser(const std::filesystem::path& path) : file_{path, {}} {}

    void read_line(std::string_view line) {
        ++line_;
        if (!is_utf8(line)) fail("the line is not UTF-8");
        line = trimmed(line);
        if (line.empty()) return;
        if (line.starts_with('#')) return read_comment(line);

        // Without a quote the whole line counts as the keyword, and unquoted() then gets an empty
        // view. For a line such as msgid "a", the quote is at 6 and the keyword is msgid; a line
        // that starts with a quote continues the current field.
        const auto quote = std::min(line.find('"'), line.size());
        if (quote > 0) open_field(trimmed(line.substr(0, quote)));
        if (file_.entries.empty()) fail("a text stands before the first msgid");
        PoEntry& entry = file_.entries.back();
        (awaits_msgstr() ? entry.msgid : entry.msgstr) += unquoted(line.substr(quote));
    }

    PoFile finish() {
        // No further msgid follows the last entry to trigger this check, so it happens here.
        require_complete_entry();
        // keys_of() takes the first character of each msgid and relies on no empty one remaining.
        std::erase_if(file_.entries, [](const PoEntry& entry) { return entry.msgid.empty(); });
        return std::move(file_);
    }

private:
    void read_comment(std::string_view line) {
        if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) next_is_fuzzy_ = true;
        // Flags above an obsolete entry belong to it, not to the live entry that follows.
        if (line.starts_with("#~")) next_is_fuzzy_ = false;
    }

    void open_field(std::string_view keyword) {
        if (keyword == "msgid") {
            require_complete_entry();
            PoEntry& entry = file_.entries.emplace_back();
            entry.msgid_line = line_;
            // Reading the flag also clears it, so a fuzzy comment marks one entry only.
            entry.fuzzy = std::exchange(next_is_fuzzy_, false);
        } else if (keyword == "msgstr") {
            if (!awaits_msgstr()) fail("msgstr without a msgid");
            // A nonzero line ends awaits_msgstr(): later quoted text goes to msgstr, and a second
            // msgstr is refused. Line numbers start at 1, which leaves 0 free to mean "not yet
            // seen".
            file_.entries.back().msgstr_line = line_;
        } else {
            fail("expected msgid or msgstr, found '" + std::string(keyword) + "'");
        }
    }

    std::string unquoted(std::string_view quoted) const {
        if (quoted.empty()) fail("expected a text in double quotes");
        std::string text;
        for (std::size_t at = 1; at < quoted.size(); ++at) {
            if (quoted[at] == '"') {
                if (at + 1 < quoted.size()) fail("characters follow the closing quote");
                return text;
            }
            // An escape consumes two characters, so an escaped quote does not close the text. A
            // backslash at the very end has no partner and is kept, but the missing quote then
            // fails the line.
            const bool is_escape = quoted[at] == '\\' && at + 1 < quoted.size();
            text += is_escape ? unescaped(quoted[++at]) : quoted[at];
        }
        fail("the closing quote is missing");
    }

    char unescaped(char letter) const {
        switch (letter) {
        case 'n': return '\n';
        case 't': return '\t';
        case '"':
        case '\\': return letter;
        default: fail(std::string("unknown escape \\") + letter);
        }
    }

    bool awaits_msgstr() const { return !file_.entries.empty() && file_.entries.back().msgstr_line == 0; }

    void require_complete_entry() const {
        if (awaits_msgstr()) throw SourceError(file_.path, file_.entries.back().msgid_line, "msgid without a msgstr");
    }

    [[noreturn]] void fail(const std::string& problem) const { throw SourceError(file_.path, line_, problem); }

    PoFile file_;
    int line_ = 0;
    bool next_is_fuzzy_ = false;
};

} // namespace

SourceError::SourceError(const std::filesystem::path& file, int line, const std::string& problem)
    : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem) {}

PoFile parse_po(const std::filesystem::path& path, std::string_view source) {
    if (source.starts_with(BYTE_ORDER_MARK)) source.remove_prefix(BYTE_ORDER_MARK.size());
    PoParser parser(path);
    for (std::size_t start = 0; start < source.size();) {
        const auto end = std::min(source.find('\n', start), source.size());
        parser.read_line(source.substr(start, end - start));
        // On a last line without a newline, this steps one past the size and the loop ends.
        start = end + 1;
    }
    return parser.finish();
}

PoFile read_po(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error(path.string() + ": cannot be read");
    return parse_po(path, std::string(std::istreambuf_iterator<char>(stream), {}));
}

} // namespace text_table
