#include "script_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "script_error.h"
#include "script_expression.h"

namespace rc {

namespace {

constexpr std::size_t kMaxIncludeDepth = 16;
// More expansions than this before a token that is not a macro: a macro that names itself.
constexpr int kMaxExpansions = 256;
constexpr std::size_t kMaxConditionTokens = 4096;

std::string trim(std::string_view s) {
    std::size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    std::size_t end = s.find_last_not_of(" \t\r");
    return std::string(s.substr(start, end - start + 1));
}

bool is_header(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".h" || ext == ".hpp" || ext == ".hh";
}

// Headers whose Windows names the compiler knows already (script_names):
// scripts include them by habit, and they need not exist.
bool is_system_header(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "windows.h" || name == "ver.h" || name == "winver.h";
}

std::string read_text(const std::filesystem::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    if (ok) text << in.rdbuf();
    return text.str();
}

}  // namespace

struct ScriptSource::Frame {
    Lexer lexer;
    std::filesystem::path dir;
    bool header_only = false;
    std::vector<Condition> conditions;
};

ScriptSource::ScriptSource(const std::filesystem::path& script, std::vector<std::filesystem::path> include_dirs,
                           std::vector<std::filesystem::path>& inputs)
    : include_dirs_(std::move(include_dirs)), inputs_(inputs) {
    open(script, false, nullptr);
}

ScriptSource::~ScriptSource() = default;

void ScriptSource::fail(const Token& at, const std::string& message) const {
    const std::string& file = at.file >= 0 && static_cast<std::size_t>(at.file) < file_names_.size()
                                  ? file_names_[static_cast<std::size_t>(at.file)]
                                  : file_names_.front();
    fail_at(file, at.line, message);
}

void ScriptSource::open(const std::filesystem::path& file, bool header_only, const Token* from) {
    if (frames_.size() >= kMaxIncludeDepth) fail(*from, "includes nest too deeply");
    bool ok = false;
    std::string text = read_text(file, ok);
    if (!ok) {
        if (from) fail(*from, "cannot read " + file.string());
        throw ScriptError(file.string() + ": cannot read the file");
    }
    inputs_.push_back(file);
    file_names_.push_back(file.string());
    const int index = static_cast<int>(file_names_.size() - 1);
    frames_.push_back(std::make_unique<Frame>(Frame{Lexer(file.string(), index, std::move(text)), file.parent_path(),
                                                    header_only, {}}));
}

bool ScriptSource::reading() const {
    const auto& conditions = frames_.back()->conditions;
    return conditions.empty() || (conditions.back().active && conditions.back().outer_active);
}

Token ScriptSource::next_unexpanded() {
    if (!pending_.empty()) {
        Token t = std::move(pending_.front());
        pending_.pop_front();
        return t;
    }
    while (!frames_.empty()) {
        Frame& frame = *frames_.back();
        Token t = frame.header_only || !reading() ? frame.lexer.next_directive() : frame.lexer.next();
        if (t.kind == TokenKind::Directive) {
            directive(t);
            continue;
        }
        if (t.kind != TokenKind::End) return t;
        if (!frame.conditions.empty()) fail(t, "#if without #endif");
        if (frames_.size() == 1) return t;
        frames_.pop_back();
    }
    return Token{};
}

Token ScriptSource::next() {
    if (peeked_) {
        Token t = std::move(*peeked_);
        peeked_.reset();
        return t;
    }
    for (int expansions = 0;; ++expansions) {
        Token t = next_unexpanded();
        if (t.kind != TokenKind::Name) return t;
        auto it = defines_.find(t.text);
        if (it == defines_.end() || it->second.function_like) return t;
        // A macro met again in its own replacement (even after other tokens,
        // or through another macro) would expand for ever.
        const bool again = std::find(t.expanded_from.begin(), t.expanded_from.end(), t.text) != t.expanded_from.end();
        if (again || expansions >= kMaxExpansions) fail(t, "macro " + t.text + " expands without end");
        // The replacement reads as if written where the name was.
        std::vector<std::string> expanded_from = t.expanded_from;
        expanded_from.push_back(t.text);
        for (auto token = it->second.tokens.rbegin(); token != it->second.tokens.rend(); ++token) {
            Token copy = *token;
            copy.file = t.file;
            copy.line = t.line;
            copy.expanded_from = expanded_from;
            pending_.push_front(std::move(copy));
        }
    }
}

const Token& ScriptSource::peek() {
    if (!peeked_) peeked_ = next();
    return *peeked_;
}

std::vector<Token> ScriptSource::tokens_of(const Token& line, std::string_view text) const {
    Lexer lexer(file_names_[static_cast<std::size_t>(line.file)], line.file, std::string(text), line.line);
    std::vector<Token> tokens;
    for (Token t = lexer.next(); t.kind != TokenKind::End; t = lexer.next()) {
        if (t.kind == TokenKind::Directive) fail(line, "'#' inside a preprocessor line");
        tokens.push_back(std::move(t));
    }
    return tokens;
}

void ScriptSource::directive(const Token& line) {
    std::string_view text = line.text;
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return;  // a lone '#'
    text.remove_prefix(start);
    std::size_t end = 0;
    while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])))) ++end;
    const std::string word(text.substr(0, end));
    const std::string_view rest = text.substr(end);
    auto& conditions = frames_.back()->conditions;

    if (word == "if" || word == "ifdef" || word == "ifndef") {
        Condition c;
        c.outer_active = reading();
        if (c.outer_active) {
            const std::string name = trim(rest);
            c.active = word == "if" ? condition_value(line, rest)
                                    : (defines_.count(name) > 0) == (word == "ifdef");
        }
        c.taken = c.active;
        conditions.push_back(c);
    } else if (word == "elif" || word == "else") {
        if (conditions.empty() || conditions.back().seen_else) fail(line, "#" + word + " without #if");
        Condition& c = conditions.back();
        const bool could = c.outer_active && !c.taken;
        c.active = could && (word == "else" || condition_value(line, rest));
        c.taken = c.taken || c.active;
        c.seen_else = word == "else";
    } else if (word == "endif") {
        if (conditions.empty()) fail(line, "#endif without #if");
        conditions.pop_back();
    } else if (!reading()) {
        return;
    } else if (word == "include") {
        include(line, rest);
    } else if (word == "define") {
        define(line, rest);
    } else if (word == "undef") {
        defines_.erase(trim(rest));
    } else if (word == "error") {
        fail(line, "#error" + std::string(rest));
    }
    // #pragma, #line and others say nothing to the resource compiler.
}

bool ScriptSource::condition_value(const Token& line, std::string_view rest) {
    std::vector<Token> raw = tokens_of(line, rest);
    std::vector<Token> tokens;
    // Resolve defined(NAME) / defined NAME first, then expand macros one level at a time.
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].is_word("defined")) {
            std::size_t j = i + 1;
            bool paren = j < raw.size() && raw[j].is_punct('(');
            if (paren) ++j;
            if (j >= raw.size() || raw[j].kind != TokenKind::Name) fail(line, "defined needs a name");
            Token value = raw[j];
            value.kind = TokenKind::Number;
            value.number = defines_.count(raw[j].text) ? 1 : 0;
            tokens.push_back(value);
            i = j;
            if (paren) {
                if (i + 1 >= raw.size() || !raw[i + 1].is_punct(')')) fail(line, "defined( needs a ')'");
                ++i;
            }
        } else {
            tokens.push_back(raw[i]);
        }
    }
    for (int round = 0; round < kMaxExpansions; ++round) {
        bool expanded = false;
        std::vector<Token> out;
        for (const Token& t : tokens) {
            auto it = t.kind == TokenKind::Name ? defines_.find(t.text) : defines_.end();
            if (it != defines_.end() && !it->second.function_like) {
                out.insert(out.end(), it->second.tokens.begin(), it->second.tokens.end());
                expanded = true;
            } else {
                out.push_back(t);
            }
        }
        tokens = std::move(out);
        if (!expanded) break;
        if (tokens.size() > kMaxConditionTokens) fail(line, "#if condition expands without end");
    }
    if (tokens.empty()) fail(line, "#if needs a condition");
    std::string problem;
    auto value = evaluate_condition(tokens, problem);
    if (!value) fail(line, problem);
    return *value != 0;
}

void ScriptSource::include(const Token& line, std::string_view rest) {
    const std::string quoted = trim(rest);
    if (quoted.size() < 2 || !((quoted.front() == '"' && quoted.back() == '"') || (quoted.front() == '<' && quoted.back() == '>')))
        fail(line, "#include needs a file name in quotes or angle brackets");
    const std::string name = quoted.substr(1, quoted.size() - 2);
    auto found = quoted.front() == '"' ? search(frames_.back()->dir, name) : search({}, name);
    if (!found && is_system_header(name)) return;
    if (!found) fail(line, "cannot find include file '" + name + "'");
    open(*found, is_header(*found), &line);
}

void ScriptSource::define(const Token& line, std::string_view rest) {
    std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) fail(line, "#define needs a name");
    rest.remove_prefix(start);
    std::size_t end = 0;
    while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_')) ++end;
    if (end == 0 || std::isdigit(static_cast<unsigned char>(rest[0]))) fail(line, "#define needs a name");
    Define d;
    d.function_like = end < rest.size() && rest[end] == '(';
    // A macro with parameters is kept only as a defined name.
    if (!d.function_like) d.tokens = tokens_of(line, rest.substr(end));
    defines_[std::string(rest.substr(0, end))] = std::move(d);
}

std::optional<std::filesystem::path> ScriptSource::search(const std::filesystem::path& beside,
                                                          const std::string& name) const {
    std::error_code ec;
    std::filesystem::path wanted(name);
    if (wanted.is_absolute()) {
        if (std::filesystem::is_regular_file(wanted, ec)) return wanted;
        return std::nullopt;
    }
    std::vector<std::filesystem::path> dirs;
    if (!beside.empty()) dirs.push_back(beside);
    if (!frames_.empty()) dirs.push_back(frames_.front()->dir);
    dirs.insert(dirs.end(), include_dirs_.begin(), include_dirs_.end());
    for (const auto& dir : dirs) {
        std::filesystem::path candidate = dir.empty() ? wanted : dir / wanted;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::filesystem::path ScriptSource::find_file(const Token& at, const std::string& name) {
    const std::size_t index = static_cast<std::size_t>(at.file);
    std::filesystem::path beside =
        index < file_names_.size() ? std::filesystem::path(file_names_[index]).parent_path() : std::filesystem::path();
    auto found = search(beside, name);
    if (!found) fail(at, "cannot find file '" + name + "'");
    inputs_.push_back(*found);
    return *found;
}

}  // namespace rc
