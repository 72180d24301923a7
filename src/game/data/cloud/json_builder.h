#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Json;
}

namespace Quenwick::User {

/// Writes one flat JSON object, without spaces, in the order of the calls.
class JsonBuilder {
public:
    JsonBuilder& AddNumber(std::string_view key, std::int64_t value);
    /// Leaves an empty text out, key and all.
    JsonBuilder& AddString(std::string_view key, std::string_view value);

    std::string GetString() const { return m_Text + '}'; }

private:
    JsonBuilder& Add(std::string_view key, const Engine::Json& value);

    std::string m_Text = "{";
    int m_FieldCount = 0;
};

} // namespace Quenwick::User
