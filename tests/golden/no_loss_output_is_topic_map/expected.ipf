The map, which stays as it is.
#start index.htm
