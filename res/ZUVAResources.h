#pragma once
// The toolbar images and the icon are compiled into the static zuva_app
// library, and a static library's resources stay out of the program until
// something registers them. Call before the first ":/toolbar/..." or
// ":/icon/..." is loaded; calling it again does no harm.
void ZUVAInitResources();
