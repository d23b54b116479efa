#pragma once

#include <QString>
#include <utility>

// The outcome of a conversion between display text and radio encoding: a
// value, or a one-line reason why the input cannot be converted. Codecs
// never throw; callers decide whether to refuse a transfer or a block.
template <typename T>
struct CodecResult {
    T value{};
    QString error;

    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static CodecResult success(T v) { return {std::move(v), QString()}; }
    static CodecResult failure(const QString &reason) { return {T{}, reason}; }
};

// A conversion that yields nothing but success or a reason.
struct CodecStatus {
    QString error;

    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }

    static CodecStatus success() { return {}; }
    static CodecStatus failure(const QString &reason) { return {reason}; }
};
