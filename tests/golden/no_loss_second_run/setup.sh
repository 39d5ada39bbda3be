# old.BMP is an earlier run's bitmap, dated long ago.
touch -d '2001-02-03 04:05:06' old.BMP
