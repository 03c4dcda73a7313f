#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Shader;

// A named pixel function with named float parameters (grey, inverted colour, light blend, ...).
// The function is the material's shader; a material without one is looked up by its name
// ("Grey" -> "Shader/Grey") when drawn. Copies share the shader and copy the parameters.
class Material {
  public:
    explicit Material(std::string name) : name_(std::move(name)) {}
    Material(std::string name, std::shared_ptr<const Shader> shader)
        : name_(std::move(name)), shader_(std::move(shader)) {}

    const std::string& Name() const { return name_; }
    void SetFloat(const std::string& key, float value) { params_[key] = value; }
    float GetFloat(const std::string& key, float def = 0.0f) const {
        const auto it = params_.find(key);
        return it == params_.end() ? def : it->second;
    }
    bool HasFloat(const std::string& key) const { return params_.count(key) > 0; }
    // Integer parameters share the float table, as shader parameters do.
    void SetInt(const std::string& key, int value) { params_[key] = static_cast<float>(value); }
    int GetInt(const std::string& key, int def = 0) const {
        const auto it = params_.find(key);
        return it == params_.end() ? def : static_cast<int>(std::lround(it->second));
    }

    const std::shared_ptr<const Shader>& GetShader() const { return shader_; }
    void SetShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

  private:
    std::string name_;
    std::map<std::string, float> params_;
    std::shared_ptr<const Shader> shader_;
};

}  // namespace engine
