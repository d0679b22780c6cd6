#pragma once

// The JSON type of a reply's "success": most requests answer the number 1 (or 0), some families the
// text "1" (or "0"), and the client tests the type as well as the value.
enum class SuccessType { Number, Text };

inline SuccessType flipped(SuccessType type)
{
    return type == SuccessType::Number ? SuccessType::Text : SuccessType::Number;
}
