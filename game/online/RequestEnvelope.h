#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace twofold {

// The JSON text of a request record: one object of the record's members in declaration order,
// nested records as nested objects, no white space, an absent text as null, integers in decimal,
// booleans, arrays, enumeration values as their integer. Strings keep the printable ASCII
// characters 0x20..0x7E as they are, escape the quote, the backslash, \b \f \n \r \t, and write
// every other UTF-16 unit as \uXXXX in upper-case hex. A record lists its members through
// `template <class W> void Fields(W& w) const { w("name", member); ... }`; a request record
// without one is written as its envelope: "reqType", then "token" and "body" where it has them.
class RequestEnvelope {
  public:
    template <class Record>
    static std::string Write(const Record& record) {
        RequestEnvelope writer;
        writer.WriteObject(record);
        return std::move(writer.text);
    }

    // Appends `utf8` as a JSON string. A byte that is no part of valid UTF-8 is written as
    // \uFFFD, so what reaches the server is always valid JSON.
    static void AppendString(std::string& out, std::string_view utf8);

    // The field sink a record's Fields calls, in declaration order.
    template <class T>
    void operator()(std::string_view name, const T& value) {
        if (!isFirst) text += ',';
        isFirst = false;
        AppendString(text, name);
        text += ':';
        WriteValue(value);
    }

  private:
    RequestEnvelope() = default;

    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};

    template <class Record>
    void WriteObject(const Record& record) {
        text += '{';
        isFirst = true;
        if constexpr (requires { record.Fields(*this); }) {
            record.Fields(*this);
        } else {
            (*this)("reqType", Record::reqType);
            if constexpr (requires { record.token; }) (*this)("token", record.token);
            if constexpr (requires { record.body; }) (*this)("body", record.body);
        }
        text += '}';
        isFirst = false;
    }

    template <class T>
    void WriteValue(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            text += std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            text += std::to_string(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            AppendString(text, value);
        } else if constexpr (IsOptional<T>::value) {
            if (value) {
                WriteValue(*value);
            } else {
                text += "null";
            }
        } else if constexpr (IsVector<T>::value) {
            text += '[';
            for (size_t i = 0; i < value.size(); ++i) {
                if (i > 0) text += ',';
                WriteValue(value[i]);
            }
            text += ']';
        } else {
            WriteObject(value);
        }
    }

    std::string text;
    bool isFirst = true;
};

}  // namespace twofold
