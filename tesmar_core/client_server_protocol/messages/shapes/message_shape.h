#pragma once

namespace client_server_protocol {

// What a FieldListMessage is and how its debug text and its "Wrong args:" line look; built as
// MessageShape::request().withRequestIdShown() and the like.
struct MessageShape {
    enum class Kind { Request, Response, Event };
    // The first pair of the debug text: "m_isNull" (a null message shows as "X[Null]"),
    // "isNull()" as an ordinary pair, or none.
    enum class NullText { Flag, Pair, None };

    // [Int32 request id, fields...]
    static constexpr MessageShape request() { return MessageShape{Kind::Request}; }
    // [Int32 request id, fields...]: the error never travels, a decoded response has none.
    static constexpr MessageShape response() { return MessageShape{Kind::Response}; }
    // [fields...]
    static constexpr MessageShape event() { return MessageShape{Kind::Event}; }

    // [Int32 request id, ByteArray error, fields...]; the debug text shows the error.
    constexpr MessageShape withErrorElement() const
    {
        return with(&MessageShape::hasErrorElement, true).withErrorShown();
    }
    // The error bytes are read only once every field has been read.
    constexpr MessageShape withErrorReadAfterFields(bool is = true) const
    {
        return with(&MessageShape::isErrorReadAfterFields, is);
    }
    constexpr MessageShape withRequestIdShown(bool is = true) const
    {
        return with(&MessageShape::isRequestIdShown, is);
    }
    constexpr MessageShape withErrorShown(bool is = true) const
    {
        return with(&MessageShape::isErrorShown, is);
    }
    constexpr MessageShape withNullText(NullText text) const
    {
        MessageShape shape = *this;
        shape.nullText = text;
        return shape;
    }
    // Responses: a constructor (request id, error) builds a failure whose fields hold their null
    // values.
    constexpr MessageShape withFailureConstructor() const
    {
        return with(&MessageShape::hasFailureConstructor, true);
    }
    // Events: an empty ByteArray follows the fields; it is never read.
    constexpr MessageShape withEmptyTrailingElement(bool is = true) const
    {
        return with(&MessageShape::hasEmptyTrailingElement, is);
    }
    // For lists that carry a secret: the "Wrong args:" line shows the redacted dump.
    constexpr MessageShape withArgsDumpRedacted(bool is = true) const
    {
        return with(&MessageShape::isArgsDumpRedacted, is);
    }

    // Public, as a template argument must be.
    Kind kind = Kind::Request;
    NullText nullText = NullText::Flag;
    bool hasErrorElement = false;
    bool hasEmptyTrailingElement = false;
    bool isErrorReadAfterFields = false;
    bool hasFailureConstructor = false;
    bool isRequestIdShown = false;
    bool isErrorShown = false;
    bool isArgsDumpRedacted = false;

private:
    constexpr MessageShape with(bool MessageShape::*flag, bool is) const
    {
        MessageShape shape = *this;
        shape.*flag = is;
        return shape;
    }
};

} // namespace client_server_protocol
