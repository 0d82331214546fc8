// The files built into the program.
#pragma once

// Makes every built-in picture and sound available by its embedded name.
void RegisterEmbeddedFiles();
