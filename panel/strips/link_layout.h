#pragma once
// Where fast-link buttons go: in rows right of the group buttons, below the
// folder row, wrapping before the panel's right end; the panel grows to fit.

#include "common/ui/control.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"
#include "panel/strips/strip_metrics.h"

namespace tessaro {

// The top-left corner of a link of the given height right of prev (or the
// first of its strip when prev is null), starting a new row when its left
// edge would pass FullWidth - 20. The gaps (3 between links, 2 between rows
// and below the folder row) are 96-DPI pixels, scaled by metrics.Scale.
Point LinkPlace(const Control* prev, int height, const StripMetrics& metrics);

// Makes the panel tall enough for link: PanelHeight := its bottom + 2 when it
// reaches below PanelHeight (at most 255, both scaled); a panel docked at the bottom grows
// upwards, keeping its lower edge.
void GrowPanel(const Control& link, StripMetrics& metrics, Form& panel);

}  // namespace tessaro
