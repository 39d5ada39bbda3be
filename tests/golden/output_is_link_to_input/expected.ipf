The start page, which stays as it is.
