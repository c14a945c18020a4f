#pragma once

// Fills the parties register of the current office with that many parties, codes 1 to count:
// surnames in mixed case and accents, every twentieth party deleted, every ninth a legal
// person. The register is made from its empty copy when missing.
bool FillParties(int count);
