#pragma once

#include "Error.h"

#include <utility>

// The outcome of a conversion between display text and radio encoding: a
// value, or the Error that says why the input cannot be converted. Success
// is the error's code None, whatever its texts say. Codecs never throw;
// callers decide whether to refuse a transfer or a block.
template <typename T>
struct CodecResult {
    T value{};
    Error error;

    bool ok() const { return error.ok(); }
    explicit operator bool() const { return ok(); }

    static CodecResult success(T v) { return {std::move(v), Error()}; }
    static CodecResult failure(Error e)
    {
        Q_ASSERT(e.failed());
        return {T{}, std::move(e)};
    }
};

// A conversion that yields nothing but success or an Error.
struct CodecStatus {
    Error error;

    bool ok() const { return error.ok(); }
    explicit operator bool() const { return ok(); }

    static CodecStatus success() { return {}; }
    static CodecStatus failure(Error e)
    {
        Q_ASSERT(e.failed());
        return {std::move(e)};
    }
};

// A value the radio's memory cannot hold, and radio memory that holds no valid value.
inline Error notEncodable(const QString &detail) { return {ErrorCode::NotEncodable, QString(), detail}; }
inline Error notDecodable(const QString &detail) { return {ErrorCode::NotDecodable, QString(), detail}; }
