// Compiled only to build the precompiled header of its target (cmake/SchulmathePch.cmake).
