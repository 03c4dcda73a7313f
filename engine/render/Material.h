#pragma once

#include <map>
#include <string>

namespace engine {

// A named pixel function with named float parameters (grey, inverted colour, light blend, ...).
class Material {
  public:
    explicit Material(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetFloat(const std::string& key, float value) { params_[key] = value; }
    float GetFloat(const std::string& key, float def = 0.0f) const {
        const auto it = params_.find(key);
        return it == params_.end() ? def : it->second;
    }
    bool HasFloat(const std::string& key) const { return params_.count(key) > 0; }

  private:
    std::string name_;
    std::map<std::string, float> params_;
};

}  // namespace engine
