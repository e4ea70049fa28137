#pragma once

#include <memory>

#include "platform/scene/Component.hpp"

namespace eng {
class Sprite;
}

namespace game {

// On a button that starts a rewarded advert: enabled with one picture while an advert is
// ready, disabled with the other while none is.
class InternetKontrol : public eng::Component {
public:
    std::shared_ptr<eng::Sprite> kapaliResim;  // no advert ready
    std::shared_ptr<eng::Sprite> acikResim;    // an advert is ready

    bool statuDegisim() const { return statuDegisim_; }
    void SetStatuDegisim(bool deger);

    void Update() override;

private:
    bool statuDegisim_ = true;
};

}  // namespace game
