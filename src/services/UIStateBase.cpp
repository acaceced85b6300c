/*
 * Hands the state to its system as a forward change, not a step back.
 */
#include "services/UIStateBase.h"

#include "services/UISystem.h"

namespace tenfold {

void UIStateBase::Activate() { _system.ChangeState(this, false); }

}  // namespace tenfold
