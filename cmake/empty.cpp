// Stand-in translation unit for a layer that has no classes yet.
