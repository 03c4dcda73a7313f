#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Text;
}

namespace twofold {

// A scene text whose line depends on the build's edition; applied when first shown. A build
// with no edition flag keeps the scene's text. Main thread only.
class MyTextOfVision : public BaseBehaviour {
  public:
    MyTextOfVision() = default;
    MyTextOfVision(const MyTextOfVision& other) = default;
    ENGINE_CLONEABLE(MyTextOfVision)

    // Loads the saved settings, so the language is known before any text is applied.
    void OnCreate() override;
    void OnShown() override;
    // Applies the edition's line again in the current language.
    void OnChangeLanguage();

    // The line of the first edition flag set: Korst, Rivpod, iOS at home, iOS abroad, Google
    // Play; none without a flag.
    std::optional<int32_t> GetEditionIndex() const;

    // Line numbers per edition.
    int32_t IndexOfIOS = 0;
    int32_t IndexOfRivpod = 0;
    int32_t IndexOfKorst = 0;
    int32_t IndexOfGP = 0;
    int32_t IndexOfIOSOUT = 0;
    // The line only: the text keeps its own font.
    bool isInBook = false;

    // The canvas text of the same object, found on first use.
    engine::Ref<engine::Text> text;

  private:
    void Apply();
};

}  // namespace twofold
