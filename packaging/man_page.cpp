// Writes the manual page of vorlaks-decode from the text of its --help, so the two never
// drift apart. Run at build time: man_page OUTPUT.
//
// The help text is read by its layout: a "Usage:" paragraph (the synopsis), plain
// paragraphs (the description; its first sentence is also the NAME line), an "Options:"
// paragraph of "  --option ARG   what it does" items with indented continuation lines,
// and paragraphs that open with a short "Heading:" (each becomes a section of its own).
#include <cctype>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/help.h"
#include "vorlaks/version.h"

namespace {

constexpr std::string_view kProgram = "vorlaks-decode";

struct Option {
  std::string tag;          // "--file PATH"
  std::string description;  // continuation lines joined with spaces
};

struct Section {
  std::string heading;  // upper case, as man pages write them
  std::vector<std::string> paragraphs;
};

struct Page {
  std::vector<std::string> synopsis;  // one usage form per entry
  std::vector<std::string> description;
  std::vector<Option> options;
  std::vector<Section> sections;
};

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::vector<std::vector<std::string_view>> split_paragraphs(std::string_view text) {
  std::vector<std::vector<std::string_view>> paragraphs(1);
  for (std::string_view line : split_lines(text)) {
    if (trim(line).empty()) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
      continue;
    }
    paragraphs.back().push_back(line);
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

std::string join(const std::vector<std::string_view>& lines) {
  std::string joined;
  for (std::string_view line : lines) {
    if (!joined.empty()) joined += ' ';
    joined += trim(line);
  }
  return joined;
}

// The "Heading" of a paragraph that opens with one to three words and a colon, else empty.
std::string_view heading_of(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  const std::string_view heading = line.substr(0, colon);
  int words = 1;
  for (char c : heading) {
    if (c == ' ') {
      ++words;
    } else if (std::isalpha(static_cast<unsigned char>(c)) == 0) {
      return {};
    }
  }
  if (words > 3 || std::isupper(static_cast<unsigned char>(heading.front())) == 0) return {};
  return heading;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// "  --file PATH   a bulletin file" -> {"--file PATH", "a bulletin file"}; continuation lines
// (indented, not starting with a dash) extend the item before them.
std::vector<Option> parse_options(const std::vector<std::string_view>& lines) {
  std::vector<Option> options;
  for (std::string_view line : lines) {
    const std::string_view text = trim(line);
    if (text.empty()) continue;
    if (text.front() != '-') {
      if (options.empty()) continue;  // no item to extend
      Option& last = options.back();
      if (!last.description.empty()) last.description += ' ';
      last.description += text;
      continue;
    }
    const std::size_t gap = text.find("  ");
    Option option;
    option.tag = trim(text.substr(0, gap));
    if (gap != std::string_view::npos) option.description = trim(text.substr(gap));
    options.push_back(std::move(option));
  }
  return options;
}

Page parse_help(std::string_view help) {
  Page page;
  for (const auto& paragraph : split_paragraphs(help)) {
    const std::string_view first = paragraph.front();
    const std::string_view heading = heading_of(first);
    if (heading == "Usage") {
      for (std::string_view line : paragraph) {
        std::string_view form = trim(line);
        if (form.starts_with("Usage:")) form = trim(form.substr(6));
        page.synopsis.emplace_back(form);
      }
      continue;
    }
    if (heading == "Options") {
      const std::vector<std::string_view> items(paragraph.begin() + 1, paragraph.end());
      page.options = parse_options(items);
      continue;
    }
    if (heading.empty()) {
      page.description.push_back(join(paragraph));
      continue;
    }
    std::vector<std::string_view> body = paragraph;
    body.front() = trim(first.substr(heading.size() + 1));
    std::string text = join(body);
    if (!text.empty()) {  // "Output: the decoded lines" opens the section "The decoded lines"
      text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    }
    const std::string name = upper(heading);
    if (page.sections.empty() || page.sections.back().heading != name) {
      page.sections.push_back({name, {}});
    }
    page.sections.back().paragraphs.push_back(std::move(text));
  }
  return page;
}

// Escapes text for roff: backslashes, minus signs (so options copy as typed) and a
// leading dot or quote, which would start a request.
std::string escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

std::string text_line(std::string_view text) {
  std::string line = escape(text);
  if (!line.empty() && (line.front() == '.' || line.front() == '\'')) line.insert(0, "\\&");
  return line;
}

bool is_word_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

bool is_placeholder(std::string_view word) {
  for (char c : word) {
    if (std::isupper(static_cast<unsigned char>(c)) == 0 && c != '_') return false;
  }
  return true;
}

// Option names in bold; with `placeholders`, upper-case words (REPORT, PATH) in italics.
std::string emphasise(std::string_view text, bool placeholders) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_word_char(text[i])) {
      out += escape(text.substr(i, 1));
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_word_char(text[end])) ++end;
    const std::string_view word = text.substr(i, end - i);
    if (word.starts_with("--") || word == kProgram) {
      out += "\\fB" + escape(word) + "\\fR";
    } else if (placeholders && is_placeholder(word)) {
      out += "\\fI" + escape(word) + "\\fR";
    } else {
      out += escape(word);
    }
    i = end;
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// The first sentence of the description, as the NAME line wants it: "decodes ...".
std::string summary(const Page& page) {
  if (page.description.empty()) return "the METAR and SPECI decoder of Vorlaks";
  std::string sentence = page.description.front();
  const std::size_t stop = sentence.find(". ");
  if (stop != std::string::npos) sentence.resize(stop + 1);
  if (sentence.ends_with('.')) sentence.pop_back();
  if (!sentence.empty()) {
    sentence.front() =
        static_cast<char>(std::tolower(static_cast<unsigned char>(sentence.front())));
  }
  return sentence;
}

std::string render(const Page& page) {
  std::string out;
  out += ".\\\" Written at build time from the --help text of vorlaks-decode; edit that text.\n";
  out += ".TH VORLAKS\\-DECODE 1 \"\" \"vorlaks " + std::string(vorlaks::kVersion) +
         "\" \"User Commands\"\n";
  out += ".SH NAME\n";
  out += std::string(escape(kProgram)) + " \\- " + text_line(summary(page)) + "\n";

  // .SY/.YS: each form on its own, continuation lines indented past the program name.
  out += ".SH SYNOPSIS\n";
  for (std::string_view form : page.synopsis) {
    const std::size_t space = form.find(' ');
    out += ".SY " + escape(form.substr(0, space)) + "\n";
    if (space != std::string_view::npos) out += emphasise(trim(form.substr(space)), true) + "\n";
    out += ".YS\n";
  }

  if (!page.description.empty()) out += ".SH DESCRIPTION\n";
  for (std::size_t i = 0; i < page.description.size(); ++i) {
    if (i > 0) out += ".PP\n";
    out += emphasise(page.description[i], false) + "\n";
  }

  if (!page.options.empty()) out += ".SH OPTIONS\n";
  for (const Option& option : page.options) {
    out += ".TP\n";
    out += emphasise(option.tag, true) + "\n";
    out += emphasise(option.description, false) + "\n";
  }

  for (const Section& section : page.sections) {
    out += ".SH " + escape(section.heading) + "\n";
    for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
      if (i > 0) out += ".PP\n";
      out += emphasise(section.paragraphs[i], false) + "\n";
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: man_page OUTPUT\n";
    return 2;
  }
  const std::string page = render(parse_help(vorlaks::cli::kHelp));
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << page;
  file.close();
  if (!file) {
    std::cerr << "man_page: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
