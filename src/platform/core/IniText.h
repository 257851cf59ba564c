#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// An INI file's text, edited in place: setting or removing one key changes
// that line only, so every other section, key, comment, blank line and line
// ending stays byte for byte. Section and key names match without regard to
// ASCII case, and spaces around names and values do not count, as in the
// profile files this format comes from. QSettings would reorder and drop comments.
class IniText
{
public:
    IniText() = default;
    explicit IniText(QByteArray text) : m_text(std::move(text)) {}

    const QByteArray &text() const { return m_text; }

    // The first value of the key in the first section of that name.
    std::optional<QByteArray> value(QByteArrayView section, QByteArrayView key) const;
    // Rewrites the key's line, or adds the key at the end of its section, or
    // the section with the key at the end of the text.
    void setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    // Removes the key's line; true when there was one.
    bool removeKey(QByteArrayView section, QByteArrayView key);

private:
    struct Line {
        qsizetype start;    // first byte
        qsizetype end;      // before the line break
        qsizetype next;     // after the line break
    };
    struct Found {
        std::optional<Line> section;  // the section header
        std::optional<Line> key;      // the key's line within it
        qsizetype sectionEnd = 0;     // after the section's last non-blank line
    };

    Found find(QByteArrayView section, QByteArrayView key) const;
    Line lineAt(qsizetype start) const;
    QByteArray lineBreak() const;

    QByteArray m_text;
};
