#pragma once

#include "print/document/VPDocumento.h"

// The title every report opens with, at the current position: the product name as one large
// line (testo true), or the two heading pictures side by side, the second against the right
// margin, both shrunk alike where the paper is too narrow for them. intere keeps the text title
// whole on its page.
void StampaIntestazione(VPDocumento &vp, bool testo, bool intere);
