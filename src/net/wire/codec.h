// Turns records into bytes and back, from their declarations alone (see fields.h for the layouts).
//
// A record may add `bool IsValid() const`; one that fails it is not decoded. A packed record may add
// `static constexpr bool kNegativeCountIsEmpty = true`, where servers write "none" as a count below zero.
#pragma once

#include <algorithm>
#include <bit>
#include <boost/describe/members.hpp>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

#include "net/wire/fields.h"

namespace ZUVI::wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

namespace detail {

template <typename T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;
template <typename T>
concept Record = boost::describe::has_describe_members<T>::value;

template <typename T>
constexpr Layout LayoutOf() {
  if constexpr (requires { T::kLayout; }) return T::kLayout;
  return Layout::Natural;
}

template <typename T>
concept CustomRecord = LayoutOf<T>() == Layout::Custom;

/// Calls `visit` with a pointer to each member, in wire order.
template <Record T, typename Visit>
constexpr void ForEachMember(Visit&& visit) {
  [&]<template <typename...> class List, typename... Member>(List<Member...>) {
    (visit(Member::pointer), ...);
  }(boost::describe::describe_members<T, boost::describe::mod_public>{});
}

/// The room a field takes. Of a field of variable length, the least.
struct Extent {
  std::size_t size = 0;
  std::size_t alignment = 1;
};

constexpr std::size_t Padding(std::size_t offset, std::size_t alignment) {
  return (alignment - offset % alignment) % alignment;
}

/// `outer` is the layout of the record that holds the field.
template <typename T>
constexpr Extent ExtentOf(Layout outer) {
  Extent extent;
  if constexpr (std::is_same_v<T, bool>) {
    extent = outer == Layout::Natural ? Extent{4, 4} : Extent{1, 1};
  } else if constexpr (Number<T>) {
    extent = {sizeof(T), sizeof(T)};
  } else if constexpr (Record<T>) {
    ForEachMember<T>([&]<typename Field>(Field T::*) {
      const Extent field = ExtentOf<Field>(LayoutOf<T>());
      extent.size += Padding(extent.size, field.alignment) + field.size;
      extent.alignment = std::max(extent.alignment, field.alignment);
    });
    extent.size += Padding(extent.size, extent.alignment);
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    extent = ExtentOf<typename T::value_type>(outer);
    extent.size *= std::tuple_size_v<T>;
  } else if constexpr (requires(T text) { text.raw(); }) {
    extent.size = sizeof(T);
  } else if constexpr (requires { typename T::value_type; }) {
    extent.size = sizeof(std::int32_t);
  }
  if (outer != Layout::Natural) extent.alignment = 1;
  return extent;
}

template <typename Field, typename Owner>
inline constexpr std::size_t kAlignment = ExtentOf<Field>(LayoutOf<Owner>()).alignment;

}  // namespace detail

/// A record's size on the wire; of one of variable length, its least size.
template <typename T>
inline constexpr std::size_t kSize = detail::ExtentOf<T>(Layout::Packed).size;

/// Reads values one after another. It never passes the end: a read that would do so fails the reader for good.
class Reader {
 public:
  explicit Reader(ByteView bytes) : bytes_(bytes) {}

  bool ok() const { return ok_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }
  void Require(bool condition) { ok_ = ok_ && condition; }

  /// Empty once the reader has failed.
  std::string_view Take(std::size_t count) {
    Require(count <= remaining());
    if (!ok_) return {};
    offset_ += count;
    return {reinterpret_cast<const char*>(bytes_.data()) + offset_ - count, count};
  }

  template <typename T>
  T Read() {
    T value{};
    ReadField<void>(value);
    return value;
  }

 private:
  template <typename Owner, detail::Number T>
  void ReadField(T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = detail::LayoutOf<Owner>() == Layout::Natural ? Read<std::int32_t>() != 0 : Read<std::uint8_t>() != 0;
    } else {
      Take(sizeof value).copy(reinterpret_cast<char*>(&value), sizeof value);
      if constexpr (std::is_floating_point_v<T>) value = std::isfinite(value) ? value : 0;
    }
  }

  template <typename Owner, typename T, std::size_t N>
  void ReadField(std::array<T, N>& values) {
    for (T& value : values) ReadField<Owner>(value);
  }

  template <typename Owner, std::size_t N>
  void ReadField(Text<N>& text) {
    Take(N).copy(text.bytes.data(), N);
  }

  template <typename Owner, std::size_t Max>
  void ReadField(RestText<Max>& text) {
    Require(remaining() <= Max);
    text.bytes = Take(remaining());
  }

  template <typename Owner>
  void ReadField(std::string& text) {
    text = CharArrayToString(Take(Read<std::uint32_t>()));
  }

  template <typename Owner, typename T>
  void ReadField(std::vector<T>& values) {
    std::int32_t count = Read<std::int32_t>();
    if constexpr (requires { Owner::kNegativeCountIsEmpty; }) count = std::max(count, 0);
    Require(count >= 0 && static_cast<std::size_t>(count) <= remaining() / kSize<T>);
    if (!ok_) return;
    values.resize(static_cast<std::size_t>(count));
    for (T& value : values) ReadField<Owner>(value);
  }

  template <typename Owner, detail::CustomRecord T>
  void ReadField(T& record) {
    record.ReadFrom(*this);
  }

  template <typename Owner, detail::Record T>
  void ReadField(T& record) {
    const std::size_t start = offset_;
    detail::ForEachMember<T>([&]<typename Field>(Field T::* member) {
      Take(detail::Padding(offset_ - start, detail::kAlignment<Field, T>));
      this->ReadField<T>(record.*member);
    });
    Take(detail::Padding(offset_ - start, detail::kAlignment<T, T>));
    if constexpr (requires { record.IsValid(); }) Require(record.IsValid());
  }

  ByteView bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

/// Appends values to a run of bytes.
class Writer {
 public:
  explicit Writer(Bytes& bytes) : bytes_(bytes) {}

  void Put(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  void Zeros(std::size_t count) { bytes_.resize(bytes_.size() + count); }

  template <typename T>
  void Write(const T& value) {
    WriteField<void>(value);
  }

 private:
  template <typename Owner, detail::Number T>
  void WriteField(const T& value) {
    if constexpr (std::is_same_v<T, bool> && detail::LayoutOf<Owner>() == Layout::Natural) {
      Write(std::int32_t{value});
    } else {
      Put({reinterpret_cast<const char*>(&value), sizeof value});
    }
  }

  template <typename Owner, typename T, std::size_t N>
  void WriteField(const std::array<T, N>& values) {
    for (const T& value : values) WriteField<Owner>(value);
  }

  template <typename Owner, std::size_t N>
  void WriteField(const Text<N>& text) {
    Put(text.raw());
  }

  template <typename Owner, std::size_t Max>
  void WriteField(const RestText<Max>& text) {
    Put(std::string_view(text.bytes).substr(0, Max));
  }

  template <typename Owner>
  void WriteField(const std::string& text) {
    Write(static_cast<std::int32_t>(text.size()));
    Put(text);
  }

  template <typename Owner, typename T>
  void WriteField(const std::vector<T>& values) {
    Write(static_cast<std::int32_t>(values.size()));
    for (const T& value : values) WriteField<Owner>(value);
  }

  template <typename Owner, detail::CustomRecord T>
  void WriteField(const T& record) {
    record.WriteTo(*this);
  }

  template <typename Owner, detail::Record T>
  void WriteField(const T& record) {
    const std::size_t start = bytes_.size();
    detail::ForEachMember<T>([&]<typename Field>(Field T::* member) {
      Zeros(detail::Padding(bytes_.size() - start, detail::kAlignment<Field, T>));
      this->WriteField<T>(record.*member);
    });
    Zeros(detail::Padding(bytes_.size() - start, detail::kAlignment<T, T>));
  }

  Bytes& bytes_;
};

/// The values one after another.
template <typename... T>
Bytes GetBytes(const T&... values) {
  Bytes bytes;
  [[maybe_unused]] Writer writer(bytes);
  (writer.Write(values), ...);
  return bytes;
}

/// The record at the start of `bytes`; what follows it is ignored.
template <typename T>
std::optional<T> FromBytes(ByteView bytes) {
  Reader reader(bytes);
  T record = reader.Read<T>();
  return reader.ok() ? std::optional(std::move(record)) : std::nullopt;
}

/// The record, when `bytes` hold it and nothing else.
template <typename T>
std::optional<T> FromExactBytes(ByteView bytes) {
  Reader reader(bytes);
  T record = reader.Read<T>();
  return reader.ok() && reader.remaining() == 0 ? std::optional(std::move(record)) : std::nullopt;
}

/// Records of fixed size, one after another with no count before them.
template <typename T>
Bytes ListToBytes(const std::vector<T>& records) {
  Bytes bytes;
  Writer writer(bytes);
  for (const T& record : records) writer.Write(record);
  return bytes;
}

/// Refills `records` with as many whole records as `bytes` hold; false when one of them is not valid.
template <typename T>
bool ListFromBytes(ByteView bytes, std::vector<T>& records) {
  Reader reader(bytes);
  records.resize(bytes.size() / kSize<T>);
  for (T& record : records) record = reader.Read<T>();
  return reader.ok();
}

}  // namespace ZUVI::wire
