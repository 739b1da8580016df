/*
 * Scans for '<' and cuts the text wherever a recognised tag begins. A stack holds the colours of
 * the open tags with the base colour at the bottom, and each run takes the colour on top, so
 * closing a tag returns to the one around it. A tag left open colours the text to its end.
 */
#include "engine/ui/TextMarkup.h"

#include <string>

namespace engine {

namespace {

constexpr std::string_view openTag = "<color=";
constexpr std::string_view closeTag = "</color>";

void Append(std::vector<TextSpan>& spans, std::string_view text, Color color) {
    if (text.empty()) return;
    // Joins across dropped runs too: in "a<color=#FF0000></color>b" the red run is empty, so "ab"
    // becomes one span.
    if (!spans.empty() && spans.back().color == color)
        spans.back().utf8.append(text);
    else
        spans.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextSpan> SplitColorTags(std::string_view text, Color baseColor) {
    std::vector<TextSpan> spans;
    std::vector<Color> open{baseColor};
    std::size_t runStart = 0, at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        std::size_t tagLength = 0;
        // A closing tag with nothing open stays as text, which also keeps the base colour from
        // being popped.
        if (rest.starts_with(closeTag) && open.size() > 1) {
            Append(spans, text.substr(runStart, at - runStart), open.back());
            open.pop_back();
            tagLength = closeTag.size();
        } else if (rest.starts_with(openTag)) {
            const std::size_t end = rest.find('>');
            Color color;
            if (end != std::string_view::npos &&
                Color::TryParseHtml(std::string(rest.substr(openTag.size(), end - openTag.size())).c_str(), color)) {
                Append(spans, text.substr(runStart, at - runStart), open.back());
                open.push_back(color);
                tagLength = end + 1;
            }
        }
        if (tagLength == 0) {  // not a tag of ours: the '<' is text
            // runStart stays put, so the '<' remains part of the current run.
            ++at;
            continue;
        }
        at += tagLength;
        runStart = at;
    }
    Append(spans, text.substr(runStart), open.back());
    return spans;
}

}  // namespace engine
