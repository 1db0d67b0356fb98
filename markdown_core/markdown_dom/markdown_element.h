#pragma once

#include "markdown_dom/markdown_element_list.h"

#include <QString>

#include <memory>

// Each kind of node: its type, the type's number and the name of its class.
#define MARKDOWN_ELEMENT_TYPES(X)                                                                  \
    X(TypeDocument, 0, MarkdownDocument)                                                           \
    X(TypeText, 1, MarkdownTextElement)                                                            \
    X(TypeParagraph, 2, MarkdownParagraphElement)                                                  \
    X(TypeHeader, 3, MarkdownHeaderElement)                                                        \
    X(TypeBlockquote, 4, MarkdownBlockquoteElement)                                                \
    X(TypeList, 5, MarkdownListElement)                                                            \
    X(TypeListItem, 6, MarkdownListItemElement)                                                    \
    X(TypeCodeBlock, 7, MarkdownCodeBlockElement)                                                  \
    X(TypeHorizontalRule, 8, MarkdownHorizontalRuleElement)                                        \
    X(TypeInlineLink, 9, MarkdownInlineLinkElement)                                                \
    X(TypeEmphasis, 10, MarkdownEmphasisElement)                                                   \
    X(TypeCode, 11, MarkdownCodeElement)                                                           \
    X(TypeInlineImage, 12, MarkdownInlineImageElement)
#define MARKDOWN_ELEMENT_TYPE_ENUMERATOR(type, number, className) type = number,

// Base of the nodes of a parsed markdown text.
class MarkdownElement
{
public:
    enum Type : qint32 { MARKDOWN_ELEMENT_TYPES(MARKDOWN_ELEMENT_TYPE_ENUMERATOR) };

    virtual ~MarkdownElement();
    // The class name, the properties and the children indented by four blanks a level, CR LF
    // between lines.
    virtual QString toString() const;
    virtual std::unique_ptr<MarkdownElement> clone() const = 0;
    virtual QString propertiesForToString() const;

    Type type() const { return m_type; }
    const QString &className() const { return m_className; }
    const MarkdownElementList &children() const { return m_children; }

    // Any number outside the table ends the process.
    static QString classNameByType(Type type);

protected:
    // Children passed as a list the caller keeps are cloned; a list given up is moved in.
    MarkdownElement(Type type, MarkdownElementList children = {});
    MarkdownElement(const MarkdownElement &other) = default;
    MarkdownElement(MarkdownElement &&other) = default;
    MarkdownElement &operator=(const MarkdownElement &) = delete;

    // The debug text of an element that prints a text instead of properties and children.
    QString toStringWithText(const QString &text) const;

private:
    Type m_type;
    QString m_className;
    MarkdownElementList m_children;
};
