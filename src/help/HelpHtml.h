#pragma once

#include <QString>

// The help pages come as HTML from a plain-http host. They are cut down to
// what the pages need: bold, italic, underline, paragraphs, line breaks and a
// font's colour and size. The markup is parsed into tags and text and the
// page rebuilt from the allowed parts: every other tag is dropped with its
// attributes (its text stays, but for scripts and style sheets), so nothing a
// page says can load a picture, a style sheet or a link. A line feed in the
// text is a line break.
class HelpHtml {
public:
    static QString sanitize(const QString &html);
};
