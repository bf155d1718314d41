#pragma once

// How a reduction step ended. Annullata means the run must end as a cancelled run: the user
// stopped it, or an error already told the user why.
enum class EsitoRiduzione { Completata, Annullata };
