/*
 * Stars share one event: a tap invokes it with the star's own index, and ShowSelection then
 * recolours by comparison, so a count of 3 leaves star 3 full and star 4 empty.
 */
#include "shell/settings/UI_ReviewStar.h"

namespace tenfold {

UI_ReviewStar::UI_ReviewStar(const Refs& refs, int starIndex)
    : ButtonElement(refs.button), _image(refs.image), _onStarSelected(refs.onStarSelected), _starIndex(starIndex) {
    _subscription = _onStarSelected.Subscribe([this](int count) { ShowSelection(count); });
    ShowSelection(0);
}

void UI_ReviewStar::OnButtonClick() {
    ButtonElement::OnButtonClick();
    _onStarSelected.Invoke(_starIndex);
}

void UI_ReviewStar::ShowSelection(int count) { _image.SetColor(_starIndex > count ? kEmptyStar : kFullStar); }

}  // namespace tenfold
