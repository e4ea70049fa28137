#pragma once

#include <memory>

#include "platform/ui/Graphic.hpp"

namespace eng {

class Sprite;

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // the sprite's borders kept at their size, the middle stretched
    Filled,  // only the fill amount of the rectangle is drawn
};

enum class FillMethod {
    Horizontal,  // origin 0 left, 1 right
    Vertical,    // origin 0 bottom, 1 top
    Radial360,   // origin 0 bottom, 1 right, 2 top, 3 left; a sweep around the centre
};

// A rectangle drawn in a solid colour, or with a sprite tinted by the colour.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // none: solid colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple and filled images keep the sprite's aspect inside the rectangle, placed by the pivot.
    bool preserveAspect = false;
    // Sliced borders are drawn at border pixels ÷ this many canvas units.
    float pixelsPerUnitMultiplier = 1.0f;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; not-a-number reads as 0.
    void SetFillAmount(float amount);

    void Populate(UiGeometry& out, const Rect& rect) override;

private:
    Rect AspectFitted(const Rect& rect) const;
    void PopulateSliced(UiGeometry& out, const Rect& rect, Color c) const;
    void PopulateFilled(UiGeometry& out, const Rect& rect, Color c) const;
    void PopulateRadial(UiGeometry& out, const Rect& rect, Color c) const;

    float fillAmount_ = 1.0f;
};

}  // namespace eng
