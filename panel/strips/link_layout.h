#pragma once
// Where fast-link buttons go: in rows right of the group buttons, below the
// folder row, wrapping before the panel's right end; the panel grows to fit.

#include "common/ui/control.h"
#include "common/ui/form.h"
#include "panel/strips/strip_metrics.h"

namespace tessaro {

// Places link right of prev (or first in its strip when prev is null),
// starting a new row when it would pass FullWidth - 20. Sizes stay.
void PlaceLink(Control& link, const Control* prev, const StripMetrics& metrics);

// Makes the panel tall enough for link: PanelHeight := its bottom + 2 when it
// reaches below PanelHeight (at most 255); a panel docked at the bottom grows
// upwards, keeping its lower edge.
void GrowPanel(const Control& link, StripMetrics& metrics, Form& panel);

}  // namespace tessaro
